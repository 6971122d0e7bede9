/*
 * Answers GET requests from a map of path to HTML on a thread of its own and counts them by path.
 * Tests add pages and read counts while the server is answering, so one mutex guards both maps.
 * The constructor returns only once the server runs, so a URL can be used at once.
 */
#include "tests/desktop/HostilePages.h"

#include <chrono>
#include <stdexcept>

namespace desktop_testing {

HostilePages::HostilePages() {
  server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    std::lock_guard lock(mutex_);
    // Counted before the lookup, so a request that ends in a 404 counts as well.
    ++requests_[request.path];
    const auto page = pages_.find(request.path);
    if (page == pages_.end()) {
      response.status = 404;
      response.set_content("<html>not here</html>", "text/html");
      return;
    }
    response.set_content(page->second, "text/html");
  });
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw std::runtime_error("HostilePages: no loopback port");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HostilePages::~HostilePages() {
  // Makes listen_after_bind return; without it the join would wait forever.
  server_.stop();
  thread_.join();
}

void HostilePages::Serve(const std::string& path, std::string html) {
  std::lock_guard lock(mutex_);
  pages_[path] = std::move(html);
}

int HostilePages::Requests(const std::string& path) const {
  std::lock_guard lock(mutex_);
  const auto found = requests_.find(path);
  return found == requests_.end() ? 0 : found->second;
}

}  // namespace desktop_testing
