#include "server/RunningServer.h"

#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

#include "server/ConnectionPool.h"
#include "server/Connections.h"

namespace server {

namespace {

// Far more than the app and its tests hold at once; a flood of slow clients beyond it waits.
constexpr std::size_t kRequestThreads = 512;
// How long a client may leave the server waiting for the next bytes of a request (headers or
// body), or between two requests on a kept-alive connection, before it is cut off.
constexpr auto kReadTimeout = std::chrono::seconds(5);
constexpr auto kWriteTimeout = std::chrono::seconds(5);
constexpr time_t kKeepAliveSeconds = 5;
constexpr std::size_t kMaxBody = 1 << 20;  // far above any form the app sends

int Bind(httplib::Server& http, const std::string& host, int port) {
  const int bound =
      port == 0 ? http.bind_to_any_port(host) : (http.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) {
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  }
  return bound;
}

std::string UrlOf(const std::string& host, int port) {
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

}  // namespace

RunningServer::RunningServer(PlatformStore& store, const std::string& host, int port) {
  // Without no-delay every kept-alive request waits about 40 ms for a delayed ACK.
  http_.set_tcp_nodelay(true);
  http_.set_keep_alive_max_count(100'000);
  http_.set_payload_max_length(kMaxBody);
  http_.set_read_timeout(kReadTimeout);
  http_.set_write_timeout(kWriteTimeout);
  http_.set_keep_alive_timeout(kKeepAliveSeconds);
  // Each connection holds a request thread while it lasts; the default pool is 8 fixed threads.
  http_.new_task_queue = [] { return new ConnectionPool(kRequestThreads); };
  // The default adds SO_REUSEPORT, which lets a second server share the port unnoticed.
  http_.set_socket_options([](socket_t socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  port_ = Bind(http_, host, port);
  baseUrl_ = UrlOf(host, port_);
  router_ = std::make_unique<Router>(store, faults_, baseUrl_);
  router_->Install(http_);

  listener_ = std::thread([this] {
    http_.listen_after_bind();
    listenerDone_ = true;
  });
  // stop() does nothing until the accept loop runs, so the destructor must not come earlier.
  while (!http_.is_running() && !listenerDone_) {
    std::this_thread::sleep_for(std::chrono::microseconds(50));
  }
}

RunningServer::~RunningServer() {
  faults_.Close();
  http_.stop();
  DropConnections(port_);
  listener_.join();
}

}  // namespace server
