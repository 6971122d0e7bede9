// The sign-in screen against a real platform server: forwarding, the country list and its
// failure road, choosing a country, the links and the back key.
#include "app/SignIn/BackCounteryList.h"
#include "app/SignIn/BackFirstScreen.h"
#include "app/SignIn/BackVeriyScreen.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Image.h"
#include "tests/app/SignIn/SignInTest.h"

using namespace signin_testing;
using engine::Prefs;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST_F(SignInTest, FreshInstallListsTheCountriesInReplyOrderAndShowsTheFirstWithoutStoringIt) {
  // A score left from an earlier run, which opening the screen must set back to 0.
  Prefs::SetInt(Shell::Keys::kUpdatedScore, 7);
  StartApp();
  const auto countries = ServerCountries();
  ASSERT_GE(countries.size(), 3u);
  // A row whose flag fails keeps an empty name, so waiting for names also waits for the flags that
  // the sprite checks below need.
  ASSERT_TRUE(AwaitRowNames(countries.size()));
  std::vector<std::string> shown, expected;
  for (auto* row : Rows()) shown.push_back(row->nameCont->GetText());
  for (const auto& entry : countries) expected.push_back(entry.country);
  EXPECT_EQ(shown, expected);
  EXPECT_NE(Rows().front()->image->GetSprite(), nullptr);
  EXPECT_EQ(Rows().front()->image->GetSprite()->pivot, engine::Vector2(0, 0));
  EXPECT_EQ(Screen().CountryText->GetText(), countries.front().country);
  EXPECT_EQ(Screen().countryCode->GetText(), countries.front().code);
  // The first country is shown as a suggestion and not stored. A sign-in without a choice
  // therefore sends an empty country, as the Google test in providers_test.cpp expects.
  EXPECT_EQ(Pref(Shell::Keys::kCountCode), "");
  EXPECT_EQ(Prefs::GetInt(Shell::Keys::kUpdatedScore), 0);
  EXPECT_EQ(LastFields("/config/v1/getCountries"), (Fields{{" ", " "}}));
  EXPECT_EQ(ActiveScene(), "Login");
}

TEST_F(SignInTest, ChoosingACountryStoresItRecordsTheEventAndClosesTheList) {
  StartApp();
  const auto countries = ServerCountries();
  ASSERT_TRUE(AwaitRowNames(countries.size()));
  // Neither pick is row 0, which the screen shows by default, so the texts must really change. The
  // second pick also has to overwrite the stored values of the first.
  for (const std::size_t pick : {2u, 1u}) {
    OpenCountryList();
    // Rows are looked up again on each turn because the list is closed and reopened between picks.
    // Their order is the reply order, so the same index serves for both lists.
    Click(Rows()[pick]->GetGameObject());
    SCOPED_TRACE(countries[pick].country);
    // Two different codes are in play: countCode is stored for the login request, while code is
    // what the screen displays.
    EXPECT_EQ(Pref(Shell::Keys::kCountCode), countries[pick].countCode);
    EXPECT_EQ(Pref(Shell::Keys::kCountryName), countries[pick].country);
    EXPECT_EQ(Screen().CountryText->GetText(), countries[pick].country);
    EXPECT_EQ(Screen().countryCode->GetText(), countries[pick].code);
    EXPECT_FALSE(Screen().CounteryListSC->ActiveSelf());
    EXPECT_TRUE(Screen().loginScreen->ActiveSelf());
    EXPECT_THAT(Calls("Engagement"),
                Contains("RecordEvent(Country Selected, name=" + countries[pick].country + ")"));
  }
}

TEST_F(SignInTest, AnUnreachableOrFailingCountryListAsksForAnUpdateAndQuits) {
  // In both modes the client gets no successful answer: an error status, or a connection that is
  // dropped. A reply that arrives but cannot be used is treated differently, as the next test
  // shows.
  for (const char* mode : {"500", "drop"}) {
    SCOPED_TRACE(mode);
    // A fresh engine for each mode, so that the quit request, the toast and the opened page of one
    // turn cannot satisfy the checks of the next.
    RestartEngine();
    SetFault("/config/v1/getCountries", mode);
    StartApp();
    ASSERT_TRUE(StepUntil([&] { return Engine().QuitRequested(); }));
    EXPECT_EQ(Toasts("Please update the app!"), 1);
    EXPECT_THAT(Calls("SystemBrowser"), ElementsAre("OpenUrl(" + settings.downloadPage + ")"));
  }
}

TEST_F(SignInTest, AnUnreadableOrEmptyCountryListShowsNoRowsAndCarriesOn) {
  for (const char* mode : {"malformed", "incorrect"}) {
    SCOPED_TRACE(mode);
    RestartEngine();
    SetFault("/config/v1/getCountries", mode);
    StartApp();
    // Nothing on screen marks the end of this case, so the test waits until the server has
    // recorded the request and then gives the reply ten frames to be handled.
    ASSERT_TRUE(StepUntil([&] { return !Requests("/config/v1/getCountries").empty(); }));
    Frames(10);
    EXPECT_THAT(Rows(), IsEmpty());
    // With no first country to show, the prompt text stays in place.
    EXPECT_EQ(Screen().CountryText->GetText(), "Choose your country");
    EXPECT_FALSE(Engine().QuitRequested());
    EXPECT_EQ(Toasts("Please update the app!"), 0);
  }
}

TEST_F(SignInTest, ASignedInPlayerGoesToThePortalWithoutThePromptWhenTheListFails) {
  SetFault("/config/v1/getCountries", "500");
  Prefs::SetString(Shell::Keys::kUid, "1001");
  Prefs::SetString(Shell::Keys::kToken, "secret");
  // This key makes the player count as signed in. With a uid and token but without it, the stored
  // sign-in is cleared, as OpeningTheScreenSignsOutAHalfSignedInPlayer shows.
  Prefs::SetString(Shell::Keys::kCtVersion, "2.5");
  StartApp();
  ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Portal"; }));
  // The list is requested even though the portal takes over, so its failure must not bring up the
  // update prompt or the quit there.
  ASSERT_TRUE(StepUntil([&] { return !Requests("/config/v1/getCountries").empty(); }));
  Frames(10);
  EXPECT_FALSE(Engine().QuitRequested());
  EXPECT_EQ(Toasts("Please update the app!"), 0);
  EXPECT_EQ(Pref(Shell::Keys::kUid), "1001");
  EXPECT_EQ(Pref(Shell::Keys::kToken), "secret");
}

TEST_F(SignInTest, WithoutNetworkASignedInPlayerStillReachesThePortalFirst) {
  Prefs::SetString(Shell::Keys::kUid, "1001");
  Prefs::SetString(Shell::Keys::kCtVersion, "2.5");
  settings.networkReachability = "none";
  std::vector<std::string> loaded;
  // Added before StartApp so that the very first load is recorded. The order matters here, and
  // looking at the active scene afterwards could miss a scene that was quickly replaced.
  engine::SceneManager::SceneLoaded().Add(
      [&](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.GetName()); });
  StartApp();
  Frames(5);
  // Guards the two index reads below. More loads may follow, and the test leaves them open.
  ASSERT_GE(loaded.size(), 2u);
  EXPECT_EQ(loaded[0], "Login");
  EXPECT_EQ(loaded[1], "Portal");
}

TEST_F(SignInTest, WithoutNetworkAPlayerNotSignedInIsSentToTheNoNetworkScreen) {
  settings.networkReachability = "none";
  StartApp();
  Frames(2);
  EXPECT_EQ(ActiveScene(), "NoNet");
}

// A uid and token without kCtVersion are a half-finished sign-in. The phone number has to go with
// them, so that nothing of the old player is left for the next login.
TEST_F(SignInTest, OpeningTheScreenSignsOutAHalfSignedInPlayer) {
  Prefs::SetString(Shell::Keys::kUid, "1001");
  Prefs::SetString(Shell::Keys::kToken, "secret");
  Prefs::SetString(Shell::Keys::kPhoneNumber, "+100");
  StartApp();
  for (const auto key : {Shell::Keys::kUid, Shell::Keys::kToken, Shell::Keys::kPhoneNumber,
                         Shell::Keys::kCtVersion}) {
    EXPECT_EQ(Pref(key), "") << key;
  }
  EXPECT_EQ(ActiveScene(), "Login");
}

TEST_F(SignInTest, TheLinksOpenThePublicSitePagesInTheSystemBrowser) {
  StartApp();
  // A click goes to a screen position and not to an object, so the country list, open from the
  // start, is closed before the links behind it are clicked.
  ClickNamed("FlagButton");
  ClickNamed("Privacy");
  ClickNamed("Terms");
  EXPECT_THAT(Calls("SystemBrowser"),
              ElementsAre("OpenUrl(" + server.BaseUrl() + "/privacy-policy.html)",
                          "OpenUrl(" + server.BaseUrl() + "/terms-of-use.html)"));
}

TEST_F(SignInTest, TheBackKeyAndTheCloseButtonLeaveTheCountryList) {
  StartApp();
  ASSERT_TRUE(AwaitRowNames(ServerCountries().size()));
  ASSERT_TRUE(Screen().CounteryListSC->ActiveSelf());
  // The key is held for one frame and then released, so that the screen can see a complete press.
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
  Frames(1);
  EXPECT_FALSE(Screen().CounteryListSC->ActiveSelf());
  EXPECT_TRUE(Screen().loginScreen->ActiveSelf());
  OpenCountryList();
  ClickNamed("FlagButton");
  EXPECT_FALSE(Screen().CounteryListSC->ActiveSelf());
  // Leaving the list by either way is not a choice, so no country may be stored.
  EXPECT_EQ(Pref(Shell::Keys::kCountCode), "");
}

// Tests rows and back-key components by themselves, without starting the app. The server is a
// member but runs only in the tests that call Start.
class FlagRowTest : public testing_support::EngineTest {
 protected:
  // Builds the parts that SetData fills. The returned reference is to a component of the new game
  // object, so it is valid as long as that object is.
  SignIn::ListOfCont& MakeRow() {
    auto* object = engine::GameObject::Create("Row");
    auto* row = object->AddComponent<SignIn::ListOfCont>();
    row->image = object->AddComponent<engine::Image>();
    row->nameCont = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
    // The row starts hidden, so finding it active later proves that SetData showed it.
    object->SetActive(false);
    return *row;
  }
  server::PlatformServer server{{}};
};

TEST_F(FlagRowTest, AFailingFlagLogsAndLeavesOnlyItsRowEmpty) {
  server.Start();
  SignIn::ListOfCont& good = MakeRow();
  SignIn::ListOfCont& bad = MakeRow();
  good.SetData({"1", "India", "+91", "IN", server.BaseUrl() + "/flags/in.png"});
  bad.SetData({"2", "Nowhere", "+0", "NW", server.BaseUrl() + "/flags/none-such.png"});
  // The two downloads are independent and may end in either order, so both the sprite and the
  // error are awaited before the checks.
  ASSERT_TRUE(StepUntil([&] { return good.image->GetSprite() != nullptr; }));
  ASSERT_TRUE(StepUntil([] { return engine::Log::Contains("WWW ERROR "); }));
  EXPECT_TRUE(good.GetGameObject().ActiveSelf());
  // A failed flag leaves the row itself visible, with no name and no picture.
  EXPECT_TRUE(bad.GetGameObject().ActiveSelf());
  EXPECT_EQ(good.nameCont->GetText(), "India");
  const auto& sprite = *good.image->GetSprite();
  // The sprite must cover the whole texture, not a part of it; the casts turn pixel sizes into the
  // rectangle's floats.
  EXPECT_EQ(sprite.rect.width, static_cast<float>(sprite.texture->Width()));
  EXPECT_EQ(sprite.rect.height, static_cast<float>(sprite.texture->Height()));
  EXPECT_EQ(bad.nameCont->GetText(), "");
  EXPECT_EQ(bad.image->GetSprite(), nullptr);
  EXPECT_EQ(engine::Log::Count("WWW ERROR "), 1);
}

// The platform's list names the flags: a local file or an endless picture is a failing flag.
TEST_F(FlagRowTest, AFlagThatIsALocalFileOrNeverEndsFailsLikeAnyOther) {
  server.Start();
  engine::WebForm fault;
  fault.AddField("path", "/flags/in.png");
  fault.AddField("mode", "endless");
  auto set = engine::WebRequest::Post(server.BaseUrl() + "/dev/faults", fault)->Send();
  // The setting must be in force before the row asks for the same flag, or the real picture would
  // be delivered.
  ASSERT_TRUE(StepUntil([&] { return set->IsDone(); }));
  std::vector<SignIn::ListOfCont*> rows;
  for (const std::string& flag :
       {std::string("file:///dev/zero"), std::string("file:///etc/passwd"),
        server.BaseUrl() + "/flags/in.png"}) {
    rows.push_back(&MakeRow());
    rows.back()->SetData({"1", "India", "+91", "IN", flag});
  }
  ASSERT_TRUE(StepUntil([] { return engine::Log::Count("WWW ERROR ") == 3; }));
  // The two file addresses are refused for their protocol, and the endless picture is cut off by
  // the size limit: two errors of one kind and one of the other make the three awaited above.
  EXPECT_EQ(engine::Log::Count("WWW ERROR Unsupported protocol"), 2);
  EXPECT_TRUE(engine::Log::Contains("WWW ERROR The answer is larger than"));
  for (const auto* row : rows) {
    EXPECT_EQ(row->nameCont->GetText(), "");
    EXPECT_EQ(row->image->GetSprite(), nullptr);
  }
}

TEST_F(FlagRowTest, AnEmptyFlagAddressIsAFailureNotACrash) {
  // No server is started: an empty address has to fail by itself and be logged like a failed
  // download.
  SignIn::ListOfCont& row = MakeRow();
  row.SetData({"1", "India", "+91", "IN", ""});
  ASSERT_TRUE(StepUntil([] { return engine::Log::Contains("WWW ERROR "); }));
  EXPECT_EQ(row.nameCont->GetText(), "");
}

TEST_F(FlagRowTest, EachBackKeyComponentSwitchesItsPanels) {
  auto* a = engine::GameObject::Create("A");
  auto* b = engine::GameObject::Create("B");
  auto* host = engine::GameObject::Create("Back");
  auto* list = host->AddComponent<SignIn::BackCounteryList>();
  list->CounteryCodeSC = a;
  list->CounteryNameSC = b;
  b->SetActive(false);
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  // The list component swaps its two panels: it hides CounteryCodeSC and shows CounteryNameSC.
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  // Disabled so that it does not answer the next press along with the two components added below.
  // The release makes that next press a new one.
  list->SetEnabled(false);
  Engine().GetInput().ReleaseKey(engine::KeyCode::Escape);
  Frames(1);

  auto* first = host->AddComponent<SignIn::BackFirstScreen>();
  first->CountryListAndName = a;
  auto* verify = host->AddComponent<SignIn::BackVeriyScreen>();
  verify->FirstScreen = a;
  verify->VeriSc = b;
  Engine().GetInput().PressKey(engine::KeyCode::Escape);
  Frames(1);
  // Before this press a was hidden and b shown, so both states must have flipped: the verify
  // component goes back from VeriSc to FirstScreen.
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
}
