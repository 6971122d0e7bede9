#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android };
enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork
};

// What the running app knows about itself and its device.
struct ApplicationInfo {
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  // Run files replay only on the version that recorded them: a change to what a match
  // simulates gives the app a new version.
  std::string version = "2.5.2";
  std::string productName = "Tolvane";
  std::string identifier = "com.tolvane.hub";
  std::filesystem::path persistentDataPath;
  std::filesystem::path streamingAssetsPath;
  bool isFocused = true;
  bool isPaused = false;
  bool fullScreen = true;
  int screenWidth = 540;
  int screenHeight = 960;
  float dpi = 160;
  // Replaces the device's own report, for tests and settings.
  std::optional<NetworkReachability> reachabilityOverride;
};

// The device's report: reachable when any interface other than loopback is up.
NetworkReachability DeviceReachability();

// Static face of the current engine's application, as game code calls it.
struct Application {
  static void Quit();
  static RuntimePlatform Platform();
  static const std::string& Version();
  static const std::string& ProductName();
  static const std::string& Identifier();
  static std::string PersistentDataPath();
  static std::string StreamingAssetsPath();
  static NetworkReachability InternetReachability();
  static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
  static bool IsFocused();
};

struct Screen {
  static int Width();
  static int Height();
  static void SetResolution(int width, int height);
  static bool FullScreen();
  static void SetFullScreen(bool fullScreen);
  static float Dpi();
};

}  // namespace engine
