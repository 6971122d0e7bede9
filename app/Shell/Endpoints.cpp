/*
 * Joins a host and a path into one address.
 */
#include "app/Shell/Endpoints.h"

namespace Shell::Endpoints {

std::string On(std::string_view host, std::string_view path) {
  while (!host.empty() && host.back() == '/') host.remove_suffix(1);
  std::string address(host);
  // "host//" with "v2" gives "host/v2"; an empty path leaves the host without a slash.
  if (!path.empty() && path.front() != '/') address += '/';
  address += path;
  return address;
}

}  // namespace Shell::Endpoints
