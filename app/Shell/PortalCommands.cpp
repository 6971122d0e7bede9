/*
 * Maps the portal page's messages to handlers through one constant table. Execute finds the row by
 * name, checks the field count and runs the handler, which picks its arguments by position, the
 * name being field 0. Handlers that start a game or share a text leave their values in the prefs
 * for the code they hand over to, so the store has to come before that call.
 */
#include "app/Shell/PortalCommands.h"

#include <algorithm>

#include "app/Shell/BridgeMessage.h"
#include "app/Shell/Constants.h"
#include "app/Shell/FriendsUpload.h"
#include "app/Shell/PageLoader.h"
#include "app/Shell/PortalAnalytics.h"
#include "app/Shell/PortalShares.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/PushRegistration.h"
#include "app/Shell/SampleWebView.h"
#include "app/Shell/SceneNames.h"
#include "engine/app/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "services/Services.h"

namespace Shell {

namespace {

using engine::Prefs;
using Message = BridgeMessage;

services::Engagement& Engagement() {
  return services::Services::Current().Get<services::Engagement>();
}

void LoadGame(SampleWebView&, const Message& m) {
  Prefs::SetString(Keys::kMatchId, m.Field(1));
  Prefs::SetString(Keys::kTourId, m.Field(2));
  Prefs::SetString(Keys::kScean, m.Field(3));
  // Saved before the scene changes, so the three values are stored by the time the loader scene
  // takes over.
  Prefs::Save();
  engine::SceneManager::LoadScene(Scenes::kGameLoader);
}

void Logout(SampleWebView& portal, const Message&) {
  if (portal.logoutObject) portal.logoutObject->SetActive(true);
  // The keys are set to empty text, not deleted, so code that asks whether a player is signed in
  // has to test for an empty value.
  for (const auto key : {Keys::kUid, Keys::kToken, Keys::kPhoneNumber, Keys::kCtVersion}) {
    Prefs::SetString(key, "");
  }
  Prefs::Save();
  Engagement().RecordEvent("Logout");
  engine::SceneManager::LoadScene(Scenes::kLogin);
}

void Quit(SampleWebView&, const Message&) {
  engine::Application::Quit();
}

void OpenWeb(SampleWebView& portal, const Message& m) {
  portal.OpenPage(m.Field(1));
}

void Build(SampleWebView&, const Message& m) {
  // The builds are compared as text for equality, not order: any difference, older or newer, goes
  // on to open the address.
  if (m.Field(1) == Constants::kAppBuild) return;
  // Keeps addresses that do not start with "http" from reaching the system browser.
  if (!PageLoader::IsWebAddress(m.Field(2))) return;
  services::Services::Current().Get<services::SystemBrowser>().OpenUrl(m.Field(2));
}

// Does nothing, but its row in the table makes Execute answer true for "deep" instead of treating
// it as unknown.
void Deep(SampleWebView&, const Message&) {}

void UploadFcm(SampleWebView& portal, const Message&) {
  PushRegistration::Upload(portal.upfam);
}

void FacebookFriends(SampleWebView& portal, const Message&) {
  FriendsUpload::Start(portal.facebookSendFBurl);
}

void Analytics(SampleWebView&, const Message& m) {
  PortalAnalytics::Event(m.Field(1), m.Field(2));
}

void Revenue(SampleWebView&, const Message& m) {
  PortalAnalytics::Revenue(m.Field(1), m.Field(2), m.Field(3));
}

void CtEvent1(SampleWebView&, const Message& m) {
  Engagement().RecordEvent(m.Field(1));
}

void CtEvent2(SampleWebView&, const Message& m) {
  Engagement().RecordEvent(m.Field(1), {{m.Field(2), m.Field(3)}});
}

void CtEvent3(SampleWebView&, const Message& m) {
  // After the event name the fields alternate between key and value: "buy", "item", "hat", "size",
  // "2" records "buy" with item = hat and size = 2.
  Engagement().RecordEvent(m.Field(1), {{m.Field(2), m.Field(3)}, {m.Field(4), m.Field(5)}});
}

void CtPush(SampleWebView&, const Message& m) {
  Engagement().ProfilePush({{m.Field(1), m.Field(2)}});
}

void Share(SampleWebView& portal, const Message& m) {
  // ShareText takes no argument and reads this key at the end of the frame, so the text must be
  // stored before the routine starts.
  Prefs::SetString(Keys::kTextShare, m.Field(1));
  portal.StartRoutine(PortalShares::ShareText());
}

void WaSend(SampleWebView& portal, const Message& m) {
  Prefs::SetString(Keys::kWaShare, m.Field(1));
  portal.StartRoutine(PortalShares::ShareToWhatsApp());
}

void ImgShare(SampleWebView& portal, const Message& m) {
  Prefs::SetString(Keys::kShareString, m.Field(1));
  // A newer picture supersedes one still downloading, so "share.png" ends as the last asked.
  portal.StopRoutine(PortalShares::kPictureRoutine);
  // The address travels as an argument and only the caption through the prefs. The name given here
  // is what the stop above looks for when the next picture is asked.
  portal.StartRoutine(PortalShares::SharePicture(m.Field(2)), PortalShares::kPictureRoutine);
}

void FacebookShare(SampleWebView&, const Message& m) {
  Prefs::SetString(Keys::kFacebookText, m.Field(1));
  PortalShares::FacebookLink();
}

void FacebookGameRequest(SampleWebView&, const Message&) {
  PortalShares::FacebookGameRequest();
}

// Each count is the highest field index the handler reads, plus one: LoadGame reads up to field 3,
// so it needs 4. Raise the count whenever a handler starts to read a further field, since the
// handlers do not check for themselves. Names match exactly, capitals included.
constexpr PortalCommands::Command kTable[] = {
    {"loadgame", 4, LoadGame},
    {"logout", 1, Logout},
    {"quit", 1, Quit},
    {"openweb", 2, OpenWeb},
    {"build", 3, Build},
    {"deep", 1, Deep},
    {"upfcm", 1, UploadFcm},
    {"facebookfriends", 1, FacebookFriends},
    {"analytics", 3, Analytics},
    {"revenue", 4, Revenue},
    {"CTEvent1", 2, CtEvent1},
    {"CTEvent2", 4, CtEvent2},
    {"CTEvent3", 6, CtEvent3},
    {"CTPush", 3, CtPush},
    {"share", 2, Share},
    {"wasend", 2, WaSend},
    {"imgshare", 3, ImgShare},
    {"facebookshare", 2, FacebookShare},
    {"facebookgamerequest", 1, FacebookGameRequest},
};

}  // namespace

std::span<const PortalCommands::Command> PortalCommands::Table() {
  return kTable;
}

bool PortalCommands::Execute(SampleWebView& portal, const BridgeMessage& message) {
  const auto command = std::find_if(std::begin(kTable), std::end(kTable),
                                    [&](const Command& c) { return c.name == message.Name(); });
  // The count is a minimum, so surplus fields are let through and ignored. True means only that
  // the handler ran: "build" with an address it declines still gives true.
  if (command == std::end(kTable) || message.FieldCount() < command->fields) return false;
  command->run(portal, message);
  return true;
}

}  // namespace Shell
