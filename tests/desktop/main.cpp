// The desktop tests' start: a home of their own (WebKit's data and the desktop's handlers are
// the test's), a system browser that only notes what it was asked to open, then the display.
#include <glib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "desktop/DesktopEnvironment.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Writes the address to $TOLVANE_TEST_HOME/opened, whole or not at all.
void InstallTestBrowser(const std::filesystem::path& home) {
  const auto script = home / "bin" / "test-browser";
  WriteFile(script,
            "#!/bin/sh\n"
            "printf '%s' \"$1\" > \"$TOLVANE_TEST_HOME/opened.part\"\n"
            "mv \"$TOLVANE_TEST_HOME/opened.part\" \"$TOLVANE_TEST_HOME/opened\"\n");
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  WriteFile(home / "data" / "applications" / "test-browser.desktop",
            "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + script.string() +
                " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;\n");
  WriteFile(home / "config" / "mimeapps.list",
            "[Default Applications]\nx-scheme-handler/http=test-browser.desktop\n"
            "x-scheme-handler/https=test-browser.desktop\n");
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  gchar* made = g_dir_make_tmp("tolvane-desktop-test-XXXXXX", nullptr);
  if (!made) return 1;
  const std::filesystem::path home = made;
  g_free(made);
  g_setenv("TOLVANE_TEST_HOME", home.c_str(), TRUE);
  g_setenv("XDG_DATA_HOME", (home / "data").c_str(), TRUE);
  g_setenv("XDG_CONFIG_HOME", (home / "config").c_str(), TRUE);
  g_setenv("XDG_CACHE_HOME", (home / "cache").c_str(), TRUE);
  g_setenv("GTK_A11Y", "none", TRUE);
  InstallTestBrowser(home);
  if (!desktop::OpenDisplay()) {
    std::fprintf(stderr, "The desktop tests need a display: run them through scripts/test.\n");
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  // WebKit's helper processes may still be writing their caches here as they exit.
  std::error_code stillInUse;
  std::filesystem::remove_all(home, stillInUse);
  return result;
}
