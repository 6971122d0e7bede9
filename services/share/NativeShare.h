#pragma once

#include <string>
#include <vector>

namespace services {

struct ShareContent {
  std::string subject;
  std::string text;
  std::vector<std::string> files;
  std::string targetPackage;  // empty: the player picks the app
};

// The native share plugin: the Android share sheet. It reports no result.
class NativeShare {
 public:
  virtual ~NativeShare() = default;

  virtual bool TargetExists(const std::string& package) = 0;
  virtual void Share(const ShareContent& content) = 0;
};

}  // namespace services
