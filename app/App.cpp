/*
 * Brings the app up in one pass on the current engine. The settings are handed over first, then
 * resources, templates, the secret key, scenes and the engagement set-up are put in place. Loading
 * a scene comes last, so that it starts with all of that ready.
 */
#include "app/App.h"

#include <optional>

#include "app/Scenes.h"
#include "app/Shell/BundleStart.h"
#include "app/Shell/AppSettings.h"
#include "app/Shell/EngagementSetUp.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/Shell/ShellTemplates.h"
#include "app/Support/UIHelperScripts/OverlayTemplates.h"
#include "app/Support/Utils/AppResources.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequests.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Shell {

namespace {

// Matches the three words exactly, case included. Any other text gives nullopt, and Start then
// sets no override.
std::optional<engine::NetworkReachability> ReachabilityOf(const std::string& setting) {
  using engine::NetworkReachability;
  if (setting == "none") return NetworkReachability::NotReachable;
  if (setting == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
  if (setting == "lan") return NetworkReachability::ReachableViaLocalAreaNetwork;
  return std::nullopt;
}

// The web requests' default timeout, in seconds; an unusable value keeps the default (and the
// settings say why).
void ApplyRequestTimeout(const services::Settings& settings) {
  if (const auto seconds = settings.RequestTimeoutValue())
    engine::WebRequests::Current().SetDefaultTimeout(*seconds);
}

}  // namespace

void App::Start(const services::Settings& settings) {
  engine::Engine& engine = engine::Engine::Current();
  AppSettings::Use(settings);
  if (auto reachability = ReachabilityOf(settings.networkReachability)) {
    engine::Application::SetReachabilityOverride(reachability);
  }
  ApplyRequestTimeout(settings);
  engine::Resources::AddBuiltInFiles(AppResources());
  ShellTemplates::Register();
  Support::UIHelperScripts::OverlayTemplates::Register();
  // Declared before any scene is loaded, so that no scene can store the key ahead of the
  // declaration.
  engine.Prefs().DeclareSecret(std::string(Keys::kToken));
  RegisterScenes(engine.Scenes());
  EngagementSetUp::Create();
  // Both loads name a scene, by key or by build index, so they must follow RegisterScenes. The
  // first is asynchronous: Start can return before that scene is up.
  if (BundleStart::Shipped()) {
    engine.Scenes().LoadSceneByKeyAsync(Scenes::kStart);
  } else {
    engine.Scenes().LoadScene(Scenes::kLoginIndex);
  }
}

}  // namespace Shell
