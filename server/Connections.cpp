/*
 * Finds connections by walking the process's descriptors in /proc/self/fd, reading the ports at
 * both ends of each socket and shutting down those that a caller's test accepts. No list of
 * connections is kept, so a call works on the descriptors it meets at that time.
 */
#include "server/Connections.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <charconv>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace server {

namespace {

std::optional<int> Port(const sockaddr_storage& address) {
  if (address.ss_family == AF_INET) {
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  }
  if (address.ss_family == AF_INET6) {
    return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  }
  return std::nullopt;
}

struct Ends {
  std::optional<int> local;
  std::optional<int> peer;  // nothing for a socket that is not connected
};

// A descriptor that is not a socket fails at getsockname and comes back with both ends empty,
// which makes ShutDownWhere pass over it.
Ends PortsOf(int descriptor) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  Ends ends;
  if (getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length) != 0) return ends;
  ends.local = Port(address);
  // getsockname has overwritten length with the size of the address it stored, so the full
  // capacity must be set again.
  length = sizeof address;
  if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    ends.peer = Port(address);
  }
  return ends;
}

template <typename Match>
void ShutDownWhere(Match matches) {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
    const std::string name = entry.path().filename().string();
    int descriptor = -1;
    if (std::from_chars(name.data(), name.data() + name.size(), descriptor).ec != std::errc()) {
      continue;
    }
    const Ends ends = PortsOf(descriptor);
    if (ends.local && ends.peer && matches(*ends.local, *ends.peer)) {
      // Ends the traffic both ways but leaves the descriptor open for its owner to close. Closing
      // it here could let the number be reused while the owner still holds it.
      shutdown(descriptor, SHUT_RDWR);
    }
  }
}

}  // namespace

void DropConnection(int serverPort, int clientPort) {
  // The direction matters when both ends live in this process: for server port 8080 and client
  // port 50000, the client's own socket has local 50000 and peer 8080 and does not match.
  ShutDownWhere([&](int local, int peer) { return local == serverPort && peer == clientPort; });
}

void DropConnections(int serverPort) {
  ShutDownWhere([&](int local, int) { return local == serverPort; });
}

}  // namespace server
