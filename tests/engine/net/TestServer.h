#pragma once

#include <httplib.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testing_support {

// What the server saw of the last request to /echo.
struct ReceivedRequest {
  std::string method;
  std::string body;
  bool hadExpectHeader = false;
  std::vector<std::pair<std::string, std::string>> fields;  // as the server decoded them
};

// A real HTTP server on an ephemeral loopback port, for the engine's web requests:
//   POST /echo          answers the request's content type, a line break, then the raw body
//   GET  /text          "hello"
//   GET  /status/N      status N, body "status N"
//   GET  /redirect      302 to /text
//   GET  /sleep?ms=N    answers after N ms
//   GET  /slow          kSlowSize bytes in chunks, with pauses between them
//   GET  /image.png     kImage encoded as PNG
//   GET  /endless       bytes without end and without a length, until the client goes away
//   GET  /announced?n=N announces a body of N bytes, then sends bytes until the client goes
//   GET  /to-file       302 to file:///etc/passwd
class TestServer {
 public:
  static constexpr std::size_t kSlowSize = 64 * 1024;
  static constexpr int kImageWidth = 7;
  static constexpr int kImageHeight = 5;

  TestServer();
  ~TestServer();
  TestServer(const TestServer&) = delete;
  TestServer& operator=(const TestServer&) = delete;

  std::string Url(std::string_view path) const;
  ReceivedRequest LastEcho() const;
  int EchoCount() const { return echoes_; }
  // How many /slow answers stopped before their end (the client went away).
  int CutStreams() const { return cutStreams_; }
  // Bytes sent by /endless and /announced so far.
  std::size_t EndlessBytes() const { return endlessBytes_; }
  // "METHOD /path" of each request to /text.
  std::vector<std::string> Methods() const;

  static std::vector<std::uint8_t> ImagePixels();
  static std::uint8_t SlowByte(std::size_t offset) { return static_cast<std::uint8_t>(offset * 7); }

 private:
  void Route();
  void Note(const httplib::Request& request);

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  ReceivedRequest lastEcho_;
  std::vector<std::string> methods_;
  std::atomic<int> echoes_ = 0;
  std::atomic<int> cutStreams_ = 0;
  std::atomic<std::size_t> endlessBytes_ = 0;
  std::atomic<bool> stopping_ = false;
  std::string png_;
};

}  // namespace testing_support
