#pragma once

#include <string>

namespace server {
class PlatformServer;
}
namespace services {
struct Settings;
}

// The platform's addresses: another platform named on the command line, or, when the settings
// name none, the app's own stand-in platform started in-process on a loopback port.
namespace Launch::EmbeddedPlatform {

// The API host, and the public site and download page unless the settings name them.
void PointAt(services::Settings& settings, const std::string& apiHost);
// Starts platform and points the settings at it when they name no API host; true when it did.
bool UseIfNone(services::Settings& settings, server::PlatformServer& platform);

}  // namespace Launch::EmbeddedPlatform
