/*
 * Answers questions about the app, screen and network from the current engine's ApplicationInfo.
 * The setters write to that same struct, so the next read sees the new value, and the values go
 * when the engine does. Reachability takes a longer path: an override in the struct wins,
 * otherwise the engine's ReachabilityProbe is read. The Application and Screen calls need a
 * running engine; DeviceReachability does not.
 */
#include "engine/app/Application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "engine/app/Engine.h"
#include "engine/app/ReachabilityProbe.h"
#include "engine/scene/UiRevision.h"

namespace engine {
namespace {
ApplicationInfo& Info() {
  return Engine::Current().Info();
}
}  // namespace

NetworkReachability DeviceReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (const ifaddrs* i = interfaces; i && !reachable; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    // An interface must be running as well as up, since one can be enabled while it has no working
    // link.
    reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  // getifaddrs allocates the list, so it is freed here, on the one path where that call succeeded.
  freeifaddrs(interfaces);
  return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                   : NetworkReachability::NotReachable;
}

void Application::Quit() {
  Engine::Current().RequestQuit();
}
RuntimePlatform Application::Platform() {
  return Info().platform;
}
// Refers into the engine's own ApplicationInfo, so the reference must not outlive that engine; the
// path getters return copies.
const std::string& Application::Version() {
  return Info().version;
}
const std::string& Application::ProductName() {
  return Info().productName;
}
const std::string& Application::Identifier() {
  return Info().identifier;
}
std::string Application::PersistentDataPath() {
  return Info().persistentDataPath.string();
}
std::string Application::StreamingAssetsPath() {
  return Info().streamingAssetsPath.string();
}

NetworkReachability Application::InternetReachability() {
  const auto& info = Info();
  if (info.reachabilityOverride) return *info.reachabilityOverride;
  Engine& engine = Engine::Current();
  // Unscaled time keeps the probe asking again even while game time is slowed or stopped by the
  // time scale.
  return engine.Subsystem<ReachabilityProbe>().Read(engine.GetTime().unscaledTime);
}

// An empty optional hands the answer back to the probe.
void Application::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
  Info().reachabilityOverride = reachability;
}

bool Application::IsFocused() {
  return Info().isFocused;
}

int Screen::Width() {
  return Info().screenWidth;
}
int Screen::Height() {
  return Info().screenHeight;
}
void Screen::SetResolution(int width, int height) {
  Info().screenWidth = width;
  Info().screenHeight = height;
  // Bumped on every call, even with the size unchanged, and after both fields hold the new size.
  UiRevision::Bump();
}
bool Screen::FullScreen() {
  return Info().fullScreen;
}
void Screen::SetFullScreen(bool fullScreen) {
  Info().fullScreen = fullScreen;
}
float Screen::Dpi() {
  return Info().dpi;
}

}  // namespace engine
