/*
 * Puts a component on an object that outlives scene loads and uses it to bring up the engagement
 * SDK in two steps. Awake makes the connection, debug level and account calls and registers the
 * variables; Start, which the engine runs after Awake, pushes the first profile values and turns
 * opt-out off. Neither step keeps a reference to the SDK: it is looked up in the service registry
 * for each call.
 */
#include "app/Shell/EngagementSetUp.h"

#include "app/Shell/AppSettings.h"
#include "engine/scene/GameObject.h"
#include "services/Services.h"

namespace Shell {

namespace {

services::Engagement& Sdk() {
  return services::Services::Current().Get<services::Engagement>();
}

}  // namespace

EngagementSetUp& EngagementSetUp::Create() {
  engine::GameObject* object = engine::GameObject::Create("EngagementSetUp");
  engine::DontDestroyOnLoad(object);
  return *object->AddComponent<EngagementSetUp>();
}

void EngagementSetUp::Awake() {
  const services::Settings& settings = AppSettings::Current();
  Sdk().EnableEditorConnection();
  // The level is optional: without a value the call is skipped and the SDK's own level stands.
  if (auto level = settings.EngagementDebugLevelValue()) Sdk().SetDebugLevel(*level);
  Sdk().Initialize(settings.engagementAccountId, settings.engagementAccountToken);
  if (settings.EngagementPersonalizationOn()) Sdk().EnablePersonalization();
  Sdk().CreateNotificationChannel({"TolvaneGames", "Tolvane Games", "All Tolvane Users", 5, true});
  using Kind = services::EngagementVariableKind;
  Sdk().RegisterVariable("booleanVar", Kind::Boolean);
  Sdk().RegisterVariable("doubleVar", Kind::Double);
  Sdk().RegisterVariable("listdouble", Kind::ListOfDoubles);
  Sdk().RegisterVariable("mapDouble", Kind::MapOfDoubles);
}

void EngagementSetUp::Start() {
  Sdk().ProfilePush({{"RegistrationSource", "Android"}});
  Sdk().ProfileSetMultiValues("multiAndroid", {});
  Sdk().ProfileAddMultiValues("multiAndroid", {});
  Sdk().SetOptOut(false);
  Sdk().EnableDeviceNetworkInfoReporting(true);
  Sdk().CreateNotificationChannel({"1", "Tolvane", "Tolvane", 3, true});
}

}  // namespace Shell
