/*
 * Translates portal events into calls on the attribution, Facebook and analytics services. A
 * general event goes to all three in turn, while a purchase goes to attribution alone and the
 * opening of the portal to analytics alone.
 */
#include "app/Shell/PortalAnalytics.h"

#include "app/Shell/PrefKeys.h"
#include "engine/prefs/Prefs.h"
#include "services/Services.h"

namespace Shell {

namespace {

template <typename Service>
Service& Get() {
  return services::Services::Current().Get<Service>();
}

}  // namespace

void PortalAnalytics::PortalOpened() {
  auto& analytics = Get<services::Analytics>();
  analytics.LogEvent(services::Analytics::kEventLogin);
  analytics.LogEvent(services::Analytics::kParameterLocation);
}

void PortalAnalytics::Event(const std::string& name, const std::string& value) {
  // The name doubles as the parameter key: "level" with "3" is sent as event "level" holding level
  // = 3.
  Get<services::Attribution>().SendEvent(name, {{name, value}});
  // Must precede the Facebook call, which reads the name back; otherwise it would log the previous
  // event's name.
  engine::Prefs::SetString(Keys::kAnalyticsTemp1, name);
  Get<services::FacebookSdk>().LogAppEvent(engine::Prefs::GetString(Keys::kAnalyticsTemp1), 1.0f,
                                           {{"game1", name}, {"game2", value}});
  Get<services::Analytics>().LogEvent(name, value, 1.0);
}

void PortalAnalytics::Revenue(const std::string& currency, const std::string& revenue,
                              const std::string& quantity) {
  Get<services::Attribution>().SendEvent(
      "af_purchase",
      {{"af_currency", currency}, {"af_revenue", revenue}, {"af_quantity", quantity}});
}

}  // namespace Shell
