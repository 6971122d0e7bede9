#pragma once

#include <string>

namespace services {

// Opens an address outside the app.
class SystemBrowser {
 public:
  virtual ~SystemBrowser() = default;
  virtual void OpenUrl(const std::string& url) = 0;
};

}  // namespace services
