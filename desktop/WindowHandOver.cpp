// The window in `tolvane-window`: the form of the window entry that `tolvane` links. The
// process image is replaced, so the window keeps this process, its signals and exit status.
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "desktop/WindowEntry.h"

namespace desktop {

bool FindDisplay() {
  const auto named = [](const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
  };
  // GTK tells a display that is named but will not open; tolvane-window goes headless then.
  return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

int RunWindow(char** argv, const Launch::HeadlessRoadOptions&, const WindowOptions&) {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    std::cerr << "tolvane: cannot find the window's program: " << error.message() << "\n";
    return 1;
  }
  std::string window = (self.parent_path() / "tolvane-window").string();
  argv[0] = window.data();
  execv(window.c_str(), argv);
  std::cerr << "tolvane: cannot start the window (" << window << "): " << std::strerror(errno)
            << "\n";
  return 1;
}

}  // namespace desktop
