// A headless `tolvane` maps no GTK, WebKit or SDL library (SDL brings most of the X and Wayland
// ones), with --headless under a display and with no display at all: the window's libraries and
// the sound device's belong to tolvane-window alone.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/integration/ChildProcess.h"
#include "tests/support/RefusingPort.h"

namespace {

namespace fs = std::filesystem;

// A loopback platform that takes connections and never answers: the app waits on it, still
// running, once it has started.
class SilentPlatform : public testing_support::LoopbackSocket {
 public:
  SilentPlatform() : LoopbackSocket(true) {}
  ~SilentPlatform() { CloseConnections(); }

  std::string Url() const { return Origin(); }
  // Takes the next connection; false when none came within the time.
  bool Accept(int timeoutMs) {
    pollfd waiting{socket_, POLLIN, 0};
    if (poll(&waiting, 1, timeoutMs) != 1) return false;
    const int connection = accept(socket_, nullptr, nullptr);
    if (connection < 0) return false;
    connections_.push_back(connection);
    return true;
  }
  void CloseConnections() {
    for (const int connection : connections_) close(connection);
    connections_.clear();
  }

 private:
  std::vector<int> connections_;
};

// The file names of the shared libraries a process maps.
std::set<std::string> MappedLibraries(pid_t pid) {
  std::set<std::string> names;
  std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    const auto slash = line.rfind('/');
    if (slash != std::string::npos && line.find(".so", slash) != std::string::npos) {
      names.insert(line.substr(slash + 1));
    }
  }
  return names;
}

TEST(HeadlessLibrariesTest, AHeadlessRunMapsNoWindowOrSoundDeviceLibrary) {
  const fs::path scratch =
      fs::temp_directory_path() / ("tolvane-libraries-" + std::to_string(getpid()));
  struct Case {
    const char* name;
    std::vector<std::string> flags;
    std::vector<std::string> unset;
  } cases[] = {
      {"--headless", {"--headless"}, {}},
      {"no display", {}, {"DISPLAY", "WAYLAND_DISPLAY"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SilentPlatform platform;
    std::vector<std::string> args = {fs::path(TOLVANE_BINARY_DIR) / "tolvane", "--api-host",
                                     platform.Url(), "--data-dir", (scratch / "data").string()};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    ChildProcess app(args, c.unset);
    ASSERT_TRUE(platform.Accept(30'000)) << "the app never asked the platform";
    const auto mapped = MappedLibraries(app.Pid());
    ASSERT_THAT(mapped, testing::Contains(testing::StartsWith("libcurl")));  // the app's own
    std::vector<std::string> unwanted;
    for (const auto& name : mapped) {
      for (const char* library :
           {"libgtk", "libgdk", "libwebkit", "libjavascriptcore", "libsoup", "libSDL2"}) {
        if (name.starts_with(library)) unwanted.push_back(name);
      }
    }
    EXPECT_THAT(unwanted, testing::IsEmpty());
    platform.CloseConnections();
  }
  fs::remove_all(scratch);
  fs::remove_all(scratch.string() + "-keys");
}

}  // namespace
