/*
 * Runs the country step of the sign-in screen and the forward to the portal. When the screen is
 * enabled, the stored keys choose the path: a signed-in player goes to the portal scene, for
 * anyone else the keys are wiped. The country request starts on both paths, and forwarding_ tells
 * its routine to drop the reply. A readable reply becomes one cloned row per entry, and a click on
 * a row stores the country and returns to the login screen. A failed request opens the download
 * page, if one is set, and quits the app.
 */
#include "app/SignIn/Login.h"

#include "app/Shell/AppSettings.h"
#include "app/Shell/ConnectivityWatch.h"
#include "app/Shell/Endpoints.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/SignIn/ListOfCont.h"
#include "app/SignIn/Sdk.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace SignIn {

namespace {

using engine::Prefs;
namespace Keys = Shell::Keys;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

void OpenWebSitePage(std::string_view page) {
  Sdk<services::SystemBrowser>().OpenUrl(
      Shell::Endpoints::On(Shell::AppSettings::Current().webSite, page));
}

}  // namespace

Login::Login()
    : url1(Shell::AppSettings::Api(Shell::Endpoints::kSendOtp)),
      url2(Shell::AppSettings::Api(Shell::Endpoints::kVerifyOtp)),
      url3(Shell::AppSettings::Api(Shell::Endpoints::kLogin)),
      Conturl(Shell::AppSettings::Api(Shell::Endpoints::kGetCountries)) {}

// Both keys must be non-empty; the version's value is not compared with the running build.
// LoginResponce::Store writes the two together.
bool Login::IsSignedIn() {
  return !Prefs::GetString(Keys::kUid).empty() && !Prefs::GetString(Keys::kCtVersion).empty();
}

void Login::OnEnable() {
  Prefs::SetInt(Keys::kUpdatedScore, 0);
  Prefs::Save();
  // Set before FetchCountries starts, since that routine tests the flag when its reply arrives,
  // and before the keys it is read from are wiped below.
  forwarding_ = IsSignedIn();
  StartRoutine(FetchCountries());
  if (forwarding_) {
    engine::SceneManager::LoadScene(Shell::Scenes::kPortalIndex);
    return;
  }
  SetText(errorText, "");
  // Reached only without a complete sign-in, so a leftover half, such as a uid with no version, is
  // removed before a new one is stored.
  for (const auto key : {Keys::kUid, Keys::kToken, Keys::kPhoneNumber, Keys::kCtVersion}) {
    Prefs::SetString(key, "");
  }
}

// Not while forwarding: a signed-in player goes to the portal, whose own watch takes over.
void Login::Update() {
  if (!forwarding_) Shell::ConnectivityWatch::Apply();
}

void Login::Privacy() {
  OpenWebSitePage(Shell::Endpoints::kPrivacyPolicy);
}

void Login::TermsOfUse() {
  OpenWebSitePage(Shell::Endpoints::kTermsOfUse);
}

void Login::OnFlagButtonClicked() {
  if (CounteryListSC) CounteryListSC->SetActive(false);
}

// LoginForm::ToForm later reads the stored country code for its "country" field, so the pick
// reaches the login request through the preferences, not through this object.
void Login::ChooseCountry(const conteyCode& entry) {
  Prefs::SetString(Keys::kCountCode, entry.countCode);
  Prefs::SetString(Keys::kCountryName, entry.country);
  Sdk<services::Engagement>().RecordEvent("Country Selected", {{"name", entry.country}});
  SetText(countryCode, entry.code);
  if (CounteryListSC) CounteryListSC->SetActive(false);
  if (loginScreen) loginScreen->SetActive(true);
  SetText(CountryText, entry.country);
}

engine::Routine Login::FetchCountries() {
  engine::WebForm form;
  form.AddField(" ", " ");
  auto request = engine::WebRequest::Post(Conturl, form);
  co_await request->Send();
  // A reply in the frame of the forward must not prompt a signed-in player.
  if (forwarding_) co_return;
  if (request->Result() != engine::WebRequestResult::Success) {
    engine::Log::Error("Login: the country list failed: {} {}: {}", request->Method(),
                       request->Url(), request->Error());
    AskForUpdate();
    co_return;
  }
  // Text that cannot be read as a list leaves the screen as it is; only a failed request leads to
  // AskForUpdate.
  if (const auto list = PlayerListObject::Read(request->Text())) FillList(*list);
}

void Login::AskForUpdate() {
  Toast("Please update the app!");
  const std::string& downloadPage = Shell::AppSettings::Current().downloadPage;
  if (downloadPage.empty()) {
    engine::Log::Warning("Login: no download page is configured");
  } else {
    Sdk<services::SystemBrowser>().OpenUrl(downloadPage);
  }
  engine::Application::Quit();
}

void Login::FillList(const PlayerListObject& list) {
  if (!listOfCont) return;
  if (!list.playerdata.empty()) {
    SetText(CountryText, list.playerdata.front().country);
    SetText(countryCode, list.playerdata.front().code);
  }
  // Copies go under the template's own parent, the scroll content, whose layout then stacks them
  // in list order.
  engine::Transform* rows = listOfCont->GetTransform().GetParent();
  for (const conteyCode& entry : list.playerdata) {
    engine::GameObject* copy = engine::Instantiate(listOfCont->GetGameObject(), rows);
    // The scene builder leaves the template inactive; SetData is what switches its copy on.
    if (auto* row = copy->GetComponent<ListOfCont>()) row->SetData(entry);
    if (auto* button = copy->GetComponent<engine::Button>()) {
      // The entry is captured by value because the list belongs to FetchCountries and is gone by
      // the time a row is clicked.
      button->onClick.Add([this, entry] { ChooseCountry(entry); });
    }
  }
}

}  // namespace SignIn
