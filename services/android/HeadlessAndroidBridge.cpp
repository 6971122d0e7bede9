/*
 * Stands in for the Android runtime by noting each call with its arguments. Window flags are also
 * kept as state, which the add and clear calls change; the SDK level returned is the stored one,
 * and colours and permissions are only noted.
 */
#include "services/android/HeadlessAndroidBridge.h"

#include <fmt/format.h>

namespace services {

namespace {

std::string Hex(std::uint32_t value) {
  // Pads to eight digits, so 0x400 is noted as "0x00000400".
  return fmt::format("0x{:08X}", value);
}

std::vector<std::string> IntentArguments(const AndroidIntent& intent) {
  return ServiceJournal::WithProperties({intent.action, "type=" + intent.type}, intent.extras);
}

}  // namespace

void HeadlessAndroidBridge::StartActivity(const AndroidIntent& intent) {
  Note("StartActivity", IntentArguments(intent));
}

void HeadlessAndroidBridge::StartChooser(const AndroidIntent& intent, const std::string& title) {
  auto arguments = IntentArguments(intent);
  // The title goes ahead of the action, type and extras.
  arguments.insert(arguments.begin(), title);
  Note("StartChooser", std::move(arguments));
}

void HeadlessAndroidBridge::AddWindowFlags(std::uint32_t flags) {
  Note("AddWindowFlags", {Hex(flags)});
  windowFlags_ |= flags;
}

void HeadlessAndroidBridge::ClearWindowFlags(std::uint32_t flags) {
  Note("ClearWindowFlags", {Hex(flags)});
  // Clears only the given bits: 0xC00 with 0x400 cleared leaves 0x800.
  windowFlags_ &= ~flags;
}

int HeadlessAndroidBridge::SdkLevel() {
  Note("SdkLevel");
  return sdkLevel_;
}

void HeadlessAndroidBridge::SetStatusBarColor(std::uint32_t argb) {
  Note("SetStatusBarColor", {Hex(argb)});
}

void HeadlessAndroidBridge::SetTaskDescription(const std::string& label,
                                               const std::string& iconPackage, std::uint32_t argb) {
  Note("SetTaskDescription", {label, iconPackage, Hex(argb)});
}

void HeadlessAndroidBridge::RequestPermission(const std::string& permission) {
  Note("RequestPermission", {permission});
}

}  // namespace services
