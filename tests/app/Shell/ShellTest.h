#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "services/Services.h"
#include "tests/support/PlatformTest.h"

namespace shell_testing {

// The app started on a fresh engine against a real platform server on loopback, with the
// network reported up.
class ShellTest : public testing_support::PlatformTest {
 protected:
  enum class Start { SignedOut, SignedInOnServer };

  explicit ShellTest(Start start = Start::SignedOut) {
    settings.helixStorePage = "https://store.example/helix";
    settings.attributionDevKey = "abcdefghij0123456789AB";
    StartApp(start);
  }

  // On the current engine, with the network reported up.
  void StartApp(Start start = Start::SignedOut) {
    engine::Application::SetReachabilityOverride(
        engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    if (start == Start::SignedInOnServer) SignInOnServer();
    testing_support::PlatformTest::StartApp();
    Frames(2);  // the entry scene is built and started
  }

  static services::Services& Services() { return services::Services::Current(); }
  static services::ServiceJournal& Journal() { return Services().Journal(); }
  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static void SignIn() {
    engine::Prefs::SetString(Shell::Keys::kUid, "1001");
    engine::Prefs::SetString(Shell::Keys::kToken, "tok en&1");
    engine::Prefs::SetString(Shell::Keys::kCtVersion, "2.5");
  }
  // Signs a player in at the server, as the sign-in screen would, and keeps the keys.
  void SignInOnServer() {
    engine::WebForm form;
    for (const auto& [name, value] : {std::pair{"country", "IN"},
                                      {"device_name", "android"},
                                      {"deviceId", "2.5"},
                                      {"email", "road@tolvane.example"},
                                      {"name", "Road"},
                                      {"picture", ""},
                                      {"plat", "Gmail"}}) {
      form.AddField(name, value);
    }
    auto reply = engine::WebRequest::Post(server.BaseUrl() + "/authAPI/v1/login", form)->Send();
    ASSERT_TRUE(StepUntil([&] { return reply->IsDone(); }));
    const auto answer = nlohmann::json::parse(reply->Text());
    engine::Prefs::SetString(Shell::Keys::kUid, answer["uid"].get<std::string>());
    engine::Prefs::SetString(Shell::Keys::kToken, answer["token"].get<std::string>());
    engine::Prefs::SetString(Shell::Keys::kCtVersion, "2.5");
    engine::Prefs::Save();
  }
  static void DropNetwork() {
    engine::Application::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
  }

  // The portal scene, its page loaded from the server.
  std::shared_ptr<services::HeadlessWebView> OpenPortal() {
    engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex);
    Frames(1);
    auto view = Services().Headless().webViews.Latest();
    EXPECT_TRUE(view);
    EXPECT_TRUE(StepUntil([&] { return !view->History().empty() && !view->IsLoading(); }));
    return view;
  }
  // Posts a bridge message and lets it arrive.
  void Post(services::HeadlessWebView& view, const std::string& message) {
    view.PostMessage(message);
    Frames(2);
  }
};

}  // namespace shell_testing
