#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace SignIn {

class Login;
class SignInAttempt;

// The sign-in scene "Login": the screen with its country picker, the two sign-in buttons and
// the links, the scrolling country list over it, and the two provider components.
class LoginScene {
 public:
  static constexpr const char* kRowTemplate = "SignIn/CountryRow";

  static void Build(engine::Scene& scene);

 private:
  static void RegisterRowTemplate();
  static void BuildRow(engine::GameObject& row);
  static engine::GameObject& BuildLoginScreen(engine::GameObject& canvas, Login& login);
  static engine::GameObject& BuildCountryList(engine::GameObject& canvas, Login& login);
  static engine::GameObject& BuildScrollView(engine::GameObject& list);
  static SignInAttempt& BuildAttempt(engine::GameObject& screen);
  static void BuildProviderButtons(engine::GameObject& screen);
};

}  // namespace SignIn
