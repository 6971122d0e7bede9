#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/Shell/PrefKeys.h"
#include "app/SignIn/ListOfCont.h"
#include "app/SignIn/Login.h"
#include "app/SignIn/PlayerListObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Services.h"
#include "tests/support/PlatformTest.h"

namespace signin_testing {

using testing_support::Fields;

// The app on a fresh engine against a real platform server on loopback, network up; tests
// adjust `settings` or the store before StartApp.
class SignInTest : public testing_support::PlatformTest {
 protected:
  SignInTest() {
    settings.googleWebClientId = "tolvane-test.apps.googleusercontent.com";
    settings.attributionDevKey = "abcdefghij0123456789AB";
    settings.networkReachability = "lan";
  }

  void StartApp() {
    testing_support::PlatformTest::StartApp();
    Frames(1);
  }

  static services::Services& Services() { return services::Services::Current(); }
  static services::HeadlessBackends& Headless() { return Services().Headless(); }
  static services::ServiceJournal& Journal() { return Services().Journal(); }
  static std::vector<std::string> Calls(std::string_view service) { return Journal().Of(service); }
  // Every service call as "Service.Call(arguments)", in the order made.
  static std::vector<std::string> AllCalls() {
    std::vector<std::string> calls;
    for (const auto& call : Journal().Calls())
      calls.push_back(call.service + "." + call.Describe());
    return calls;
  }
  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static std::string Pref(std::string_view key) { return engine::Prefs::GetString(key); }
  static SignIn::Login& Screen() { return *engine::FindObjectOfType<SignIn::Login>(); }

  // The shown rows, in list order.
  static std::vector<SignIn::ListOfCont*> Rows() {
    return engine::FindObjectsOfType<SignIn::ListOfCont>();
  }
  bool AwaitRowNames(std::size_t count) {
    return StepUntil([&] {
      const auto rows = Rows();
      return rows.size() == count && std::all_of(rows.begin(), rows.end(), [](auto* row) {
               return !row->nameCont->GetText().empty();
             });
    });
  }
  // How many toasts on screen say exactly this.
  static int Toasts(std::string_view message) {
    int count = 0;
    for (auto* text : engine::FindObjectsOfType<engine::Text>()) {
      if (text->GetText() == message && text->GetGameObject().GetName() != "Error") ++count;
    }
    return count;
  }

  // The list shows when the screen opens; after a choice, its picker brings it back.
  void OpenCountryList() {
    if (!Screen().CounteryListSC->ActiveSelf()) ClickNamed("CountryPicker");
    ASSERT_TRUE(Screen().CounteryListSC->ActiveSelf());
  }
  // The expected calls appear in this order, whatever else comes between them.
  static testing::AssertionResult InOrder(const std::vector<std::string>& calls,
                                          const std::vector<std::string>& expected) {
    auto next = calls.begin();
    for (const std::string& call : expected) {
      next = std::find(next, calls.end(), call);
      if (next == calls.end()) {
        return testing::AssertionFailure()
               << "no \"" << call << "\" in order in " << testing::PrintToString(calls);
      }
      ++next;
    }
    return testing::AssertionSuccess();
  }

  // A pointer click on the middle of the object's rectangle.
  void Click(engine::GameObject& object) {
    const auto corners = engine::RectTransform::Ensure(object).GetWorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2};
    Engine().GetInput().PointerDown(middle);
    Frames(1);
    Engine().GetInput().PointerUp(middle);
    Frames(1);
  }
  void ClickNamed(std::string_view name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    Click(*object);
  }

  // Server side.
  std::vector<SignIn::conteyCode> ServerCountries() {
    auto reply = PostForm("/config/v1/getCountries", {{" ", " "}});
    return SignIn::PlayerListObject::Read(reply->Text())
        .value_or(SignIn::PlayerListObject{})
        .playerdata;
  }
};

}  // namespace signin_testing
