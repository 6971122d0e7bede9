#pragma once

#include <string>

#include "app/SignIn/PlayerListObject.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace SignIn {

class ListOfCont;

// The sign-in screen: forwards a signed-in player to the portal; otherwise fetches the country
// list (the app's check that it may still talk to the platform) and lets the player pick one.
class Login : public engine::Behaviour {
 public:
  // The one-time-password and login addresses; the screen itself sends none of them.
  std::string url1, url2, url3;
  std::string Conturl;
  engine::Ref<engine::GameObject> loginScreen;
  engine::Ref<engine::GameObject> CounteryListSC;
  engine::Ref<ListOfCont> listOfCont;  // the row template
  engine::Ref<engine::Text> CountryText;
  engine::Ref<engine::Text> countryCode;
  engine::Ref<engine::Text> errorText;

  Login();
  void OnEnable() override;
  void Update() override;

  void Privacy();
  void TermsOfUse();
  void OnFlagButtonClicked();
  // A click on the entry's row.
  void ChooseCountry(const conteyCode& entry);

  static bool IsSignedIn();

 private:
  engine::Routine FetchCountries();
  void FillList(const PlayerListObject& list);
  // The platform no longer answers this app: send the player to the download page.
  static void AskForUpdate();

  bool forwarding_ = false;
};

}  // namespace SignIn
