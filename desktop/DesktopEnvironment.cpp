/*
 * Tries out a bubblewrap sandbox, sets WebKit's opt-out variable if that fails, and then
 * initialises GTK. The order matters: the variable must be in the environment before a web process
 * starts.
 */
#include "desktop/DesktopEnvironment.h"

#include <gtk/gtk.h>

#include "engine/core/Log.h"

namespace desktop {

namespace {

constexpr const char* kNoSandbox = "WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS";

// Starts the sandbox's tool with the namespaces WebKit's web process asks for.
bool SandboxCanStart() {
  const char* probe[] = {"bwrap",
                         "--ro-bind",
                         "/",
                         "/",
                         "--unshare-pid",
                         "--unshare-ipc",
                         "--unshare-uts",
                         "--unshare-net",
                         "--die-with-parent",
                         "true",
                         nullptr};
  int status = 0;
  const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL |
                                              G_SPAWN_STDERR_TO_DEV_NULL);
  // Both a tool that cannot be launched, such as one that is not installed, and one that exits
  // with an error count as no sandbox.
  return g_spawn_sync(nullptr, const_cast<char**>(probe), nullptr, flags, nullptr, nullptr, nullptr,
                      nullptr, &status, nullptr) &&
         g_spawn_check_wait_status(status, nullptr);
}

}  // namespace

bool OpenDisplay() {
  // If the variable is already set, whatever its value, the probe is skipped and the setting kept.
  if (!g_getenv(kNoSandbox) && !SandboxCanStart()) {
    engine::Log::Warning("WebKit's sandbox cannot start here; web pages run without it");
    g_setenv(kNoSandbox, "1", TRUE);
  }
  return gtk_init_check();
}

}  // namespace desktop
