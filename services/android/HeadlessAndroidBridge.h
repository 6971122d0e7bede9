#pragma once

#include "services/android/AndroidBridge.h"
#include "services/core/HeadlessBackend.h"

namespace services {

// Keeps the window's flags so tests can read the theme the app left; reports SDK level 33
// unless scripted.
class HeadlessAndroidBridge final : public AndroidBridge, private HeadlessBackend {
 public:
  HeadlessAndroidBridge(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Android", journal, queue) {}

  // Scripting and state.
  void SetSdkLevel(int level) { sdkLevel_ = level; }
  std::uint32_t WindowFlagsSet() const { return windowFlags_; }

  void StartActivity(const AndroidIntent& intent) override;
  void StartChooser(const AndroidIntent& intent, const std::string& title) override;
  void AddWindowFlags(std::uint32_t flags) override;
  void ClearWindowFlags(std::uint32_t flags) override;
  int SdkLevel() override;
  void SetStatusBarColor(std::uint32_t argb) override;
  void SetTaskDescription(const std::string& label, const std::string& iconPackage,
                          std::uint32_t argb) override;
  void RequestPermission(const std::string& permission) override;

 private:
  int sdkLevel_ = 33;
  std::uint32_t windowFlags_ = WindowFlags::kFullscreen;
};

}  // namespace services
