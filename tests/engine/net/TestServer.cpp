/*
 * Runs an HTTP server on a loopback port in a thread of its own and gives client tests known
 * answers: echoes, status codes, redirects, and slow or endless bodies. The constructor sets the
 * routes, binds the port and starts the loop, in that order, and returns once the loop runs.
 * Handlers work on the server's threads while a test reads from its own, so mutex_ guards the
 * recorded requests. Long handlers watch stopping_ so that shutdown need not wait for them.
 */
#include "tests/engine/net/TestServer.h"

#include <stb_image_write.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {

// With the pause this allows at most 4096 bytes every 15 ms after the first chunk, about 273 KB a
// second.
constexpr std::size_t kSlowChunk = 4 * 1024;
constexpr auto kSlowPause = std::chrono::milliseconds(15);

std::string EncodePng(const std::vector<std::uint8_t>& rgba, int width, int height) {
  std::string png;
  // stb hands over the PNG in pieces through a plain function pointer. The lambda can therefore
  // capture nothing and gets the string as its context.
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  // Four channels of one byte each, so a row takes width * 4 bytes. A result of 0 means failure.
  if (!stbi_write_png_to_func(append, &png, width, height, 4, rgba.data(), width * 4)) {
    throw std::runtime_error("cannot encode the test picture");
  }
  return png;
}

}  // namespace

TestServer::TestServer() : png_(EncodePng(ImagePixels(), kImageWidth, kImageHeight)) {
  server_.set_tcp_nodelay(true);
  // Lets one connection carry many requests before the server closes it.
  server_.set_keep_alive_max_count(1000);
  Route();
  // The system picks a free port, so servers running side by side do not clash. Binding before the
  // thread starts means port_ is set before Url can be called.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test server cannot bind a loopback port");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop before the loop runs would be lost, and the loop would never end.
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestServer::~TestServer() {
  // Set before the join, or a handler in /sleep or a streamed body could hold the thread until it
  // finished.
  stopping_ = true;
  server_.stop();
  thread_.join();
}

std::string TestServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

ReceivedRequest TestServer::LastEcho() const {
  std::lock_guard lock(mutex_);
  // Returns a copy made under the lock, which a later request cannot change.
  return lastEcho_;
}

std::vector<std::string> TestServer::Methods() const {
  std::lock_guard lock(mutex_);
  return methods_;
}

std::vector<std::uint8_t> TestServer::ImagePixels() {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < kImageHeight; ++y) {
    for (int x = 0; x < kImageWidth; ++x) {
      const auto channel = [](int value) { return static_cast<std::uint8_t>(value); };
      // Each colour channel depends on the position in its own way, so swapped channels or axes
      // show up: x = 1, y = 1 gives (36, 60, 254, 128). Alpha is 128 on the diagonal and 255
      // elsewhere.
      rgba.insert(rgba.end(), {channel(x * 36), channel(y * 60), channel(255 - x * y),
                               channel(x == y ? 128 : 255)});
    }
  }
  return rgba;
}

// Only /text calls this. A followed /redirect therefore leaves just the request it led to, and as
// cpp-httplib also sends HEAD to Get handlers, the method is worth keeping.
void TestServer::Note(const httplib::Request& request) {
  std::lock_guard lock(mutex_);
  methods_.push_back(request.method + " " + request.path);
}

void TestServer::Route() {
  server_.Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
    ReceivedRequest received{request.method, request.body, request.has_header("Expect"), {}};
    // cpp-httplib fills params from the query and from a URL-encoded form body.
    for (const auto& field : request.params) received.fields.push_back(field);
    {
      std::lock_guard lock(mutex_);
      lastEcho_ = std::move(received);
    }
    // Counted after the request is stored, so the count does not run ahead of LastEcho.
    ++echoes_;
    // The type comes first, on a line of its own, so the client can check both header and body
    // from the answer.
    response.set_content(request.get_header_value("Content-Type") + "\n" + request.body,
                         "text/plain");
  });
  server_.Get("/text", [this](const httplib::Request& request, httplib::Response& response) {
    Note(request);
    response.set_content("hello", "text/plain");
  });
  server_.Get(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    // The route admits only digits, so there is a number to convert.
    response.status = std::stoi(request.matches[1]);
    response.set_content("status " + std::string(request.matches[1]), "text/plain");
  });
  server_.Get("/redirect", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("/text");
  });
  server_.Get("/sleep", [this](const httplib::Request& request, httplib::Response& response) {
    const auto end = std::chrono::steady_clock::now() +
                     std::chrono::milliseconds(std::stoi(request.get_param_value("ms")));
    // Sleeps in slices of 5 ms, so a stopping server is noticed soon even during a long wait.
    while (!stopping_ && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    response.set_content("slept", "text/plain");
  });
  server_.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content_provider(
        kSlowSize, "application/octet-stream",
        [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          // The first chunk goes out at once, so a client sees data before the slow part begins.
          if (offset > 0) std::this_thread::sleep_for(kSlowPause);
          // Never more than what is left of the body. Each byte follows from its absolute offset,
          // so a client can tell lost or repeated pieces.
          std::string chunk(std::min(length, kSlowChunk), '\0');
          for (std::size_t i = 0; i < chunk.size(); ++i)
            chunk[i] = static_cast<char>(SlowByte(offset + i));
          // Returning false breaks off the body, and the callback below then gets success as
          // false.
          return !stopping_ && sink.write(chunk.data(), chunk.size());
        },
        [this](bool success) {
          if (!success) ++cutStreams_;
        });
  });
  server_.Get("/image.png", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(png_, "image/png");
  });
  const auto endless = [this](std::size_t, httplib::DataSink& sink) {
    static const std::string chunk(64 * 1024, 'z');
    // There is no end of its own: the stream stops when the server does or when the client is gone
    // and the write fails.
    if (stopping_ || !sink.write(chunk.data(), chunk.size())) return false;
    // Added only after a successful write, so a refused chunk is not counted.
    endlessBytes_ += chunk.size();
    return true;
  };
  server_.Get("/endless", [endless](const httplib::Request&, httplib::Response& response) {
    // Chunked transfer sends no Content-Length, so the client cannot know the size beforehand.
    response.set_chunked_content_provider("application/octet-stream", endless);
  });
  server_.Get("/announced",
              [endless](const httplib::Request& request, httplib::Response& response) {
                // Unlike /endless, the size n is announced in Content-Length, so a client can
                // judge it before reading any of the body.
                response.set_content_provider(
                    std::stoull(request.get_param_value("n")), "application/octet-stream",
                    [endless](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                      return endless(offset, sink);
                    });
              });
  server_.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
    // Leads from HTTP to another scheme, so a test can see whether the client follows it to a
    // local file.
    response.set_redirect("file:///etc/passwd");
  });
}

}  // namespace testing_support
