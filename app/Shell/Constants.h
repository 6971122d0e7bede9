#pragma once

#include <string_view>

namespace Shell::Constants {

inline constexpr std::string_view kAppBuild = "2.5";        // "CTVersion3", "deviceId", "build"
inline constexpr std::string_view kPortalVersion = "3.0";   // portal URL's "version"
inline constexpr std::string_view kDeviceName = "android";  // request field "device_name"
inline constexpr std::string_view kCommandSeparator = "~";  // bridge messages

}  // namespace Shell::Constants
