/*
 * Wraps one libcurl easy handle from set-up to outcome. A maker builds the request and the
 * constructor sets the transfer options; then Send hands it to the current engine's WebRequests,
 * or HeadBlocking performs it in place. While the transfer runs, libcurl calls ReadHeader and
 * WriteBody with this object as their data. Both ways end in Finish, which turns curl's code and
 * the HTTP status into one result, and Complete stores that result before it runs the callbacks.
 * The sent_ and disposed_ flags, with result_, decide which calls are still allowed.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/Engine.h"
#include "engine/core/Guard.h"
#include "engine/net/CurlGlobal.h"
#include "engine/net/WebRequests.h"

namespace engine {
namespace {

constexpr long kMaximumRedirects = 32;

bool ReceivedAnAnswer(WebRequestResult result) {
  return result == WebRequestResult::Success || result == WebRequestResult::ProtocolError ||
         result == WebRequestResult::DataProcessingError;
}

}  // namespace

void WebRequest::EasyDeleter::operator()(CURL* easy) const {
  curl_easy_cleanup(easy);
}

void WebRequest::HeaderListDeleter::operator()(curl_slist* list) const {
  curl_slist_free_all(list);
}

WebRequest::WebRequest(std::string url, std::string method, WebAnswer answer)
    : url_(std::move(url)), method_(std::move(method)), maximumBytes_(MaximumAnswerBytes(answer)) {
  EnsureCurlGlobal();
  easy_.reset(curl_easy_init());
  if (!easy_) throw std::runtime_error("libcurl could not make a request handle");
  SetUpTransfer();
}

WebRequest::~WebRequest() = default;

void WebRequest::SetUpTransfer() {
  CURL* easy = easy_.get();
  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server must not be able to point a request at a local file.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // An announced length above the bound fails before the body starts.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maximumBytes_));
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaximumRedirects);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::WriteBody);
  // libcurl keeps this bare pointer, so the request must stay at one address while the transfer
  // can run; the makers put it on the heap and copying is deleted.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequest::ReadHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  if (method_ == "HEAD") curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
}

void WebRequest::SetFormBody(const std::string& body) {
  // The size goes first: COPYPOSTFIELDS copies that many bytes at the call, and without a size it
  // would stop at the first zero byte. Setting it also makes the request a POST.
  curl_easy_setopt(easy_.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  curl_easy_setopt(easy_.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
  // An empty "Expect:" stops curl from waiting for a "100 Continue" before larger bodies.
  curl_slist* headers =
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded");
  headers = curl_slist_append(headers, "Expect:");
  // libcurl does not copy the header list, so headers_ keeps it for as long as the transfer may
  // use it.
  headers_.reset(headers);
  curl_easy_setopt(easy_.get(), CURLOPT_HTTPHEADER, headers_.get());
  // libcurl re-sends a request whose kept-alive connection died before any answer; a POST may
  // already have been acted on, so it gets a connection of its own, which is never retried.
  curl_easy_setopt(easy_.get(), CURLOPT_FRESH_CONNECT, 1L);
  curl_easy_setopt(easy_.get(), CURLOPT_FORBID_REUSE, 1L);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, WebAnswer answer) {
  // The constructor is private, so make_shared cannot reach it.
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "GET", answer));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form,
                                             WebAnswer answer) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), "POST", answer));
  request->SetFormBody(form.Encoded());
  return request;
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
  return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), "HEAD", WebAnswer::Reply));
}

std::shared_ptr<WebRequest> WebRequest::GetTexture(std::string url) {
  auto request = Get(std::move(url), WebAnswer::Picture);
  request->decodesTexture_ = true;
  return request;
}

std::shared_ptr<WebRequest> WebRequest::HeadBlocking(std::string url,
                                                     std::optional<double> timeoutSeconds) {
  auto request = Head(std::move(url));
  const double fallback = Engine::HasCurrent() ? WebRequests::Current().DefaultTimeout()
                                               : WebRequests::kDefaultTimeoutSeconds;
  request->MarkSent();
  request->ApplyTimeout(CheckedTimeout(timeoutSeconds.value_or(fallback)));
  // No pump is involved: pump_ stays empty and the result is set before the caller gets the
  // request, so a callback added later runs at once.
  request->Finish(curl_easy_perform(request->easy_.get()));
  return request;
}

double WebRequest::CheckedTimeout(double seconds) {
  // NaN compares false with 0, so only the isfinite test catches it.
  if (!std::isfinite(seconds) || seconds <= 0) {
    throw std::invalid_argument("a web request's timeout must be a positive number of seconds");
  }
  return seconds;
}

void WebRequest::SetTimeout(double seconds) {
  if (sent_) throw std::logic_error("a web request's timeout must be set before it is sent");
  timeout_ = CheckedTimeout(seconds);
}

void WebRequest::RefuseLocalFiles() {
  if (sent_) throw std::logic_error("a web request's schemes must be set before it is sent");
  curl_easy_setopt(easy_.get(), CURLOPT_PROTOCOLS_STR, "http,https");
}

void WebRequest::ApplyTimeout(double seconds) {
  // libcurl reads 0 as no limit, so fractions of a millisecond round up: 1.2345 s becomes 1235 ms
  // and 0.0002 s becomes 1 ms.
  const auto milliseconds = std::max(1L, std::lround(std::ceil(seconds * 1000)));
  curl_easy_setopt(easy_.get(), CURLOPT_TIMEOUT_MS, milliseconds);
}

void WebRequest::MarkSent() {
  if (disposed_) throw std::logic_error("the web request was disposed");
  if (sent_) throw std::logic_error("the web request was already sent");
  // Done but never sent can only mean that Abort came first.
  if (IsDone()) throw std::logic_error("the web request was aborted before it was sent");
  sent_ = true;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
  MarkSent();
  auto& pump = WebRequests::Current();
  ApplyTimeout(timeout_.value_or(pump.DefaultTimeout()));
  // If the pump cannot take the handle, the request completes inside this call, so callbacks may
  // run before Send returns.
  pump.Add(shared_from_this());
  return shared_from_this();
}

void WebRequest::OnCompleted(Callback callback) {
  if (!callback || disposed_) return;
  if (IsDone()) {
    // Called straight, without Guard, so what the callback throws reaches the caller here.
    callback(*this);
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void WebRequest::Abort() {
  if (IsDone()) return;
  const auto self = shared_from_this();  // the pump may hold the last other reference
  // Leaving the pump before completing keeps a callback from finding an ended request still in
  // flight.
  if (const auto pump = pump_.lock()) pump->Remove(*this);
  Complete(WebRequestResult::ConnectionError, "Request aborted");
}

void WebRequest::Dispose() {
  if (disposed_) return;
  // Cleared first, so that Complete, reached through Abort, finds no callbacks to run.
  callbacks_.clear();
  Abort();
  disposed_ = true;
  easy_.reset();
  headers_.reset();
  body_ = {};
  texture_.reset();
}

std::span<const std::uint8_t> WebRequest::Bytes() const {
  return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

float WebRequest::DownloadProgress() const {
  if (ReceivedAnAnswer(result_)) return 1;
  if (!easy_) return 0;
  curl_off_t announced = -1;
  curl_off_t received = 0;
  curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  curl_easy_getinfo(easy_.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
  // libcurl gives -1 for an unknown length. With 2048 bytes announced, 512 received give 0.25.
  if (announced <= 0) return 0;
  return std::clamp(static_cast<float>(received) / static_cast<float>(announced), 0.0f, 1.0f);
}

void WebRequest::Finish(int curlCode) {
  curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &responseCode_);
  const auto code = static_cast<CURLcode>(curlCode);
  // Checked before the general failure: WriteBody's refusal comes back as a write error, whose
  // text would not tell the reason.
  if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
    body_ = std::string();  // what arrived is of no use and may be large
    return Complete(WebRequestResult::ConnectionError, TooLargeError());
  }
  if (code != CURLE_OK)
    return Complete(WebRequestResult::ConnectionError, curl_easy_strerror(code));
  if (responseCode_ >= 400) {
    const std::string fallback = "HTTP " + std::to_string(responseCode_);
    return Complete(WebRequestResult::ProtocolError, statusLine_.empty() ? fallback : statusLine_);
  }
  if (decodesTexture_) {
    std::string whyNot;
    texture_ = Texture2D::Decode(Bytes(), url_, &whyNot);
    if (!texture_) {
      return Complete(WebRequestResult::DataProcessingError, "Cannot decode the image: " + whyNot);
    }
  }
  Complete(WebRequestResult::Success, {});
}

std::string WebRequest::TooLargeError() const {
  return "The answer is larger than " + std::to_string(maximumBytes_) + " bytes";
}

void WebRequest::Complete(WebRequestResult result, std::string error) {
  result_ = result;
  error_ = std::move(error);
  RunCallbacks();
}

void WebRequest::RunCallbacks() {
  // The list is moved out first, so a callback that disposes the request clears an empty list, not
  // the one being walked. A callback added meanwhile runs at once, as the result is already set.
  for (const auto& callback : std::exchange(callbacks_, {}))
    Guard("Web request callback", [&] { callback(*this); });
}

std::size_t WebRequest::WriteBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto& request = *static_cast<WebRequest*>(self);
  const std::size_t length = size * count;
  // body_ never exceeds the bound, so the subtraction cannot wrap. With a bound of 120 and 100
  // bytes held, a block of 20 fits and one of 21 is refused.
  if (length > request.maximumBytes_ - request.body_.size()) {
    request.tooLarge_ = true;
    return 0;  // anything short of the length given ends the transfer at once
  }
  request.body_.append(data, length);
  return length;
}

std::size_t WebRequest::ReadHeader(char* data, std::size_t size, std::size_t count, void* self) {
  std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    // Each answer in a chain of redirects has a status line; overwriting leaves the last, which
    // matches responseCode_.
    static_cast<WebRequest*>(self)->statusLine_ = line;
  }
  return size * count;
}

}  // namespace engine
