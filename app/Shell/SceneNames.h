#pragma once

#include <array>
#include <string_view>

// The scenes the app's parts load each other by. Only the portal's build index is fixed;
// the others are loaded by name.
namespace Shell::Scenes {

inline constexpr std::string_view kLogin = "Login";
inline constexpr std::string_view kPortal = "Portal";
inline constexpr std::string_view kGameLoader = "1";
inline constexpr std::string_view kHandBack = "2";
inline constexpr std::string_view kNoNet = "NoNet";
inline constexpr std::string_view kLogout = "Logout";
inline constexpr std::string_view kMain = "main";
// Where a build whose shell ships as a bundle starts.
inline constexpr std::string_view kStart = "Start";

inline constexpr int kLoginIndex = 0;
inline constexpr int kPortalIndex = 1;

// Build order: position is the build index. Mini-game scenes follow, reachable by key.
inline constexpr std::array<std::string_view, 7> kBuildOrder = {
    kLogin, kPortal, kGameLoader, kHandBack, kNoNet, kLogout, kMain};

}  // namespace Shell::Scenes
