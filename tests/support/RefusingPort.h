#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace testing_support {

// A socket bound to a free loopback port, listening or not.
class LoopbackSocket {
 public:
  LoopbackSocket(const LoopbackSocket&) = delete;
  LoopbackSocket& operator=(const LoopbackSocket&) = delete;

 protected:
  explicit LoopbackSocket(bool listens) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
    if (listens) listen(socket_, 8);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~LoopbackSocket() { close(socket_); }

  std::string Origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  int socket_;
  int port_ = 0;
};

// A loopback port that is bound but not listening: connecting to it is refused.
class RefusingPort : public LoopbackSocket {
 public:
  RefusingPort() : LoopbackSocket(false) {}
  std::string Url() const { return Origin() + "/"; }
};

}  // namespace testing_support
