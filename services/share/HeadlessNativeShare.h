/*
 * Plays the share plugin without a device: InstallApp fills a set of package names, TargetExists
 * answers from that set, and calls made through the NativeShare interface are noted on the
 * HeadlessBackend base.
 */
#pragma once

#include <set>

#include "services/core/HeadlessBackend.h"
#include "services/share/NativeShare.h"

namespace services {

// No app is installed until a test installs it.
class HeadlessNativeShare final : public NativeShare, private HeadlessBackend {
 public:
  HeadlessNativeShare(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("NativeShare", journal, queue) {}

  // Scripting.
  void InstallApp(const std::string& package) { installed_.insert(package); }

  bool TargetExists(const std::string& package) override;
  void Share(const ShareContent& content) override;

 private:
  std::set<std::string> installed_;
};

}  // namespace services
