#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/net/WebAnswer.h"
#include "engine/net/WebForm.h"
#include "engine/render/Texture2D.h"
#include "engine/routines/Awaitable.h"

typedef void CURL;
struct curl_slist;

namespace engine {

class WebRequests;

enum class WebRequestResult {
  InProgress,
  Success,
  ConnectionError,      // no answer: refused, unreachable, timed out, aborted, bad address
  ProtocolError,        // the server answered with a status of 400 or more
  DataProcessingError,  // an answer arrived but could not be decoded (a texture that is no picture)
};

// One HTTP request (or a file:// read), made by the static makers and started with Send. It runs
// on the current engine's pump and finishes on the main thread; a routine can co_await it.
// Until it is done, the pump keeps it alive, so a request can be sent and forgotten.
// Its body is bounded by the kind of answer it waits for; redirects lead to http and https only.
// A POST is never sent twice: it goes on a connection of its own, which the transport cannot
// retry on.
class WebRequest final : public AwaitableOperation,
                         public std::enable_shared_from_this<WebRequest> {
 public:
  using Callback = std::function<void(WebRequest&)>;

  static std::shared_ptr<WebRequest> Get(std::string url, WebAnswer answer = WebAnswer::File);
  // A form POST: the fields url-encoded in the order they were added.
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form,
                                          WebAnswer answer = WebAnswer::Reply);
  static std::shared_ptr<WebRequest> Head(std::string url);
  // A GET whose answer, a picture, is decoded into Texture().
  static std::shared_ptr<WebRequest> GetTexture(std::string url);
  // A HEAD run on the calling thread: it is done when this returns. Without a timeout, the current
  // engine's default (30 s when no engine runs).
  static std::shared_ptr<WebRequest> HeadBlocking(std::string url,
                                                  std::optional<double> timeoutSeconds = {});

  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  // Starts the transfer on the current engine; returns this request, to co_await.
  std::shared_ptr<WebRequest> Send();
  // Before Send: how long the whole request may take. Without it, the engine's default.
  void SetTimeout(double seconds);
  // Before Send: the address came from outside the app (the platform, a page), so it may lead to
  // http and https only; a file: address then fails as a connection error.
  void RefuseLocalFiles();
  // Runs once the request is done, on the main thread; at once when it already is.
  void OnCompleted(Callback callback);
  // Ends a request in flight as a connection error "Request aborted"; its callbacks still run.
  void Abort();
  // Aborts without callbacks and lets go of the transfer and the answer.
  void Dispose();

  const std::string& Url() const { return url_; }
  const std::string& Method() const { return method_; }
  bool IsDone() const override { return result_ != WebRequestResult::InProgress; }
  WebRequestResult Result() const { return result_; }
  // Empty on success; the status line ("HTTP/1.1 500 Internal Server Error") for a protocol error.
  const std::string& Error() const { return error_; }
  // The last HTTP status received; 0 when none (and for file:// reads).
  long ResponseCode() const { return responseCode_; }
  const std::string& Text() const { return body_; }
  std::span<const std::uint8_t> Bytes() const;
  // 0 to 1: the part of the announced length received so far (0 while no length is announced),
  // 1 once an answer has been received in full.
  float DownloadProgress() const;
  // GetTexture after success: the decoded picture; otherwise nothing.
  std::shared_ptr<Texture2D> Texture() const { return texture_; }

 private:
  friend class WebRequests;
  struct EasyDeleter {
    void operator()(CURL* easy) const;
  };
  struct HeaderListDeleter {
    void operator()(curl_slist* list) const;
  };

  WebRequest(std::string url, std::string method, WebAnswer answer);
  static double CheckedTimeout(double seconds);
  void SetUpTransfer();
  void SetFormBody(const std::string& body);
  void ApplyTimeout(double seconds);
  void MarkSent();
  void Finish(int curlCode);
  std::string TooLargeError() const;
  void Complete(WebRequestResult result, std::string error);
  void RunCallbacks();
  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* self);
  static std::size_t ReadHeader(char* data, std::size_t size, std::size_t count, void* self);

  std::string url_;
  std::string method_;
  std::unique_ptr<CURL, EasyDeleter> easy_;
  std::unique_ptr<curl_slist, HeaderListDeleter> headers_;
  bool decodesTexture_ = false;
  std::size_t maximumBytes_;
  bool tooLarge_ = false;
  bool sent_ = false;
  bool disposed_ = false;
  std::optional<double> timeout_;
  std::weak_ptr<WebRequests> pump_;
  std::vector<Callback> callbacks_;
  WebRequestResult result_ = WebRequestResult::InProgress;
  std::string error_;
  long responseCode_ = 0;
  std::string statusLine_;
  std::string body_;
  std::shared_ptr<Texture2D> texture_;
};

}  // namespace engine
