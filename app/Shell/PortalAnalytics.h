#pragma once

#include <string>

namespace Shell {

// The portal's events, fanned out to the analytics, attribution, Facebook and engagement SDKs.
class PortalAnalytics {
 public:
  static void PortalOpened();
  // Attribution, then Facebook (name read back from "analyticsTemp1"), then analytics.
  static void Event(const std::string& name, const std::string& value);
  static void Revenue(const std::string& currency, const std::string& revenue,
                      const std::string& quantity);
};

}  // namespace Shell
