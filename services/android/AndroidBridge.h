#pragma once

#include <cstdint>
#include <string>

#include "services/core/Properties.h"

namespace services {

struct AndroidIntent {
  static constexpr const char* kActionSend = "android.intent.action.SEND";
  static constexpr const char* kExtraText = "android.intent.extra.TEXT";
  static constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";

  std::string action;
  Properties extras;
  std::string type;
};

// android.view.WindowManager$LayoutParams flags.
struct WindowFlags {
  static constexpr std::uint32_t kFullscreen = 0x00000400;
  static constexpr std::uint32_t kForceNotFullscreen = 0x00000800;
  static constexpr std::uint32_t kDrawsSystemBarBackgrounds = 0x80000000;
};

// What the app reaches of the Android runtime: intents from the current activity, its window,
// the device's SDK level and runtime permissions. Colours are ARGB, alpha in the top byte.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  virtual void StartActivity(const AndroidIntent& intent) = 0;
  virtual void StartChooser(const AndroidIntent& intent, const std::string& title) = 0;
  virtual void AddWindowFlags(std::uint32_t flags) = 0;
  virtual void ClearWindowFlags(std::uint32_t flags) = 0;
  virtual int SdkLevel() = 0;
  virtual void SetStatusBarColor(std::uint32_t argb) = 0;
  // The task's label, the icon of the app with the given package name, and its colour.
  virtual void SetTaskDescription(const std::string& label, const std::string& iconPackage,
                                  std::uint32_t argb) = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
};

}  // namespace services
