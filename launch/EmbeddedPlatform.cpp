/*
 * Fills in the platform addresses in the settings: PointAt overwrites the API host but keeps a web
 * site or download page already named, and UseIfNone passes it the address of the server it has
 * just started.
 */
#include "launch/EmbeddedPlatform.h"

#include "engine/core/Log.h"
#include "server/PlatformServer.h"
#include "services/settings/Settings.h"

namespace Launch::EmbeddedPlatform {

void PointAt(services::Settings& settings, const std::string& apiHost) {
  settings.apiHost = apiHost;
  if (settings.webSite.empty()) settings.webSite = apiHost + "/";
  if (settings.downloadPage.empty()) settings.downloadPage = apiHost + "/download.html";
}

bool UseIfNone(services::Settings& settings, server::PlatformServer& platform) {
  if (!settings.apiHost.empty()) return false;
  platform.Start();
  PointAt(settings, platform.BaseUrl());
  engine::Log::Info("tolvane: using the embedded platform at {}", platform.BaseUrl());
  return true;
}

}  // namespace Launch::EmbeddedPlatform
