#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace desktop_testing {

// A web server of the test's own on a loopback port, serving the pages it is given (the hostile
// pages the app must hold against) and counting the requests for each path.
class HostilePages {
 public:
  HostilePages();
  ~HostilePages();
  HostilePages(const HostilePages&) = delete;
  HostilePages& operator=(const HostilePages&) = delete;

  void Serve(const std::string& path, std::string html);
  std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::string Url(std::string_view path) const { return BaseUrl() + std::string(path); }
  int Requests(const std::string& path) const;

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> pages_;
  std::map<std::string, int> requests_;
};

}  // namespace desktop_testing
