/*
 * Checks an address's scheme and passes web addresses to GIO's asynchronous launcher, whose result
 * matters here only when it is a failure to log.
 */
#include "desktop/DesktopSystemBrowser.h"

#include <gtk/gtk.h>

#include "engine/core/Log.h"

namespace desktop {

namespace {

bool IsWebAddress(const std::string& url) {
  gchar* scheme = g_uri_parse_scheme(url.c_str());
  // The scheme is null when the text has none, so a bare host name is refused; "HTTPS" passes
  // because case is ignored.
  const bool web = scheme && (g_ascii_strcasecmp(scheme, "http") == 0 ||
                              g_ascii_strcasecmp(scheme, "https") == 0);
  g_free(scheme);
  return web;
}

void OnLaunched(GObject*, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri_finish(result, &error)) return;
  engine::Log::Warning("System browser: {}", error->message);
  g_error_free(error);
}

}  // namespace

void DesktopSystemBrowser::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("System browser: not a web address, not opened: '{}'", url);
    return;
  }
  GdkAppLaunchContext* context = gdk_display_get_app_launch_context(gdk_display_get_default());
  g_app_info_launch_default_for_uri_async(url.c_str(), G_APP_LAUNCH_CONTEXT(context), nullptr,
                                          OnLaunched, nullptr);
  // GIO holds its own reference to the context while the launch is pending.
  g_object_unref(context);
}

}  // namespace desktop
