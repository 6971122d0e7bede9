// How many web views the portal and the web-page screens keep, against pages that open pages
// on every load and hosts that always fail: one portal view and one page over it, reloads
// after repeated errors slowing to a ceiling.
#include <map>

#include "app/Shell/PortalUrl.h"
#include "app/Shell/ReloadBackOff.h"
#include "app/Shell/SampleWebView.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;

TEST(ReloadBackOffTest, ALoneErrorReloadsAtOnceARunOfThemWaitsLongerUpToTheCeiling) {
  Shell::ReloadBackOff backOff;
  double now = 100;
  std::vector<double> delays;
  for (int i = 0; i < 9; ++i) {
    // The first error waits 0 s, the next 1 s, and each further one twice as long until doubling
    // 16 would give 32, which the ceiling cuts to 30.
    delays.push_back(backOff.NextDelay(now));
    now += delays.back() + 0.5;  // the reload fails again half a second later
  }
  EXPECT_THAT(delays, testing::ElementsAre(0, 1, 2, 4, 8, 16, 30, 30, 30));
  now += Shell::ReloadBackOff::kQuietSpell + 1;
  EXPECT_EQ(backOff.NextDelay(now), 0) << "a quiet spell starts over";
  // The error after the quiet spell counts as the first of a new run, so one that follows a second
  // later waits 1 s, not 0 and not 30.
  EXPECT_EQ(backOff.NextDelay(now + 1), 1);
}

namespace {

class PortalViewsTest : public ShellTest {
 protected:
  PortalViewsTest() { SignIn(); }
  Shell::SampleWebView& Portal() { return *engine::FindObjectOfType<Shell::SampleWebView>(); }
  static services::HeadlessWebViews& Views() { return Services().Headless().webViews; }

  // View numbers start at 1, and a number whose view is gone yields null and is skipped. The
  // pointers returned share ownership: a view stays alive for as long as the caller keeps the
  // vector, so hold it briefly.
  static std::vector<std::shared_ptr<services::HeadlessWebView>> Alive() {
    std::vector<std::shared_ptr<services::HeadlessWebView>> alive;
    for (int n = 1; n <= static_cast<int>(Views().CreatedCount()); ++n) {
      if (auto view = Views().Number(n)) alive.push_back(std::move(view));
    }
    return alive;
  }

  // Runs this much stepped real time with a page script that reacts to every load of every
  // view, noting the most views alive at once.
  void RunHostile(double seconds, const std::function<void(services::HeadlessWebView&)>& onLoad) {
    // Keyed by view number and holding the history length already reacted to, so a load is handled
    // once, and a new view starts from zero.
    std::map<int, std::size_t> seenLoads;
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    ASSERT_TRUE(StepUntil(
        [&] {
          const auto alive = Alive();
          mostAlive = std::max(mostAlive, alive.size());
          for (const auto& view : alive) {
            std::size_t& seen = seenLoads[view->Number()];
            if (view->History().size() > seen) {
              // Noted before the callback runs, because the callback posts messages that may open
              // or replace views. Views it creates are not in this snapshot and are picked up at
              // the next step.
              seen = view->History().size();
              onLoad(*view);
            }
          }
          return engine::Time::RealtimeSinceStartup() >= end;
        },
        30));
  }
  // Counts from the journal and not from the views, since a replaced view takes its history with
  // it. The total covers the whole test, so callers subtract a count taken beforehand.
  std::size_t PortalLoads() const {
    std::size_t loads = 0;
    for (const auto& call : Journal().Calls()) {
      if (call.call == "LoadUrl" &&
          call.arguments.front().find("/v2/index.php") != std::string::npos) {
        ++loads;
      }
    }
    return loads;
  }

  // The peak seen by RunHostile, sampled at each step before the page script reacts.
  std::size_t mostAlive = 0;
};

}  // namespace

TEST_F(PortalViewsTest, APageOpenedReplacesTheOneBeforeAndAReloadReplacesThemAll) {
  auto portal = OpenPortal();
  Post(*portal, "openweb~" + server.BaseUrl() + "/privacy-policy.html");
  auto first = Views().Latest();
  Post(*portal, "openweb~" + server.BaseUrl() + "/terms-of-use.html");
  // The test's own pointer keeps the replaced view alive, which makes it possible to post from it
  // and see that the portal no longer listens.
  Post(*first, "from a page let go");
  EXPECT_NE(Portal().status->GetText(), "from a page let go") << "it commands nothing";
  // Given up before counting, since this pointer alone would keep the old page in the list. The
  // portal's pointer is dropped further down for the same reason.
  first.reset();
  EXPECT_THAT(Alive(), testing::ElementsAre(portal, Views().Latest()));
  EXPECT_EQ(Portal().CurrentWebView(), Views().Latest());

  Portal().CallOnError("Could not connect");
  portal.reset();
  Frames(1);
  ASSERT_EQ(Alive().size(), 1u);
  EXPECT_EQ(Alive().front(), Portal().CurrentWebView());
}

TEST_F(PortalViewsTest, AHostThatAlwaysFailsIsReloadedAtACappedRate) {
  OpenPortal();
  // Stopped after the first load, so the portal opens normally and the reloads that follow all
  // fail.
  server.Stop();
  const std::size_t before = PortalLoads();
  Portal().CallOnError("Could not connect");
  // Adding up the delays puts the reloads near 0, 1, 3, 7, 15, 31 and 61 s. The next would come at
  // about 91 s, just outside the run; the bounds allow one more or one less.
  RunHostile(90, [](services::HeadlessWebView&) {});
  // After 0, 1, 2, 4, 8, 16 and 30 s: seven reloads in 90 s, where load speed made thousands.
  EXPECT_GE(PortalLoads() - before, 6u);
  EXPECT_LE(PortalLoads() - before, 8u);
  EXPECT_LE(mostAlive, 1u);
  EXPECT_THAT(Portal().status->GetText(), testing::HasSubstr("connect"));
}

TEST_F(PortalViewsTest, APageOpeningTwoMissingPagesOnLoadKeepsTwoViewsAndSlowsDown) {
  OpenPortal();
  const std::size_t before = PortalLoads();
  RunHostile(60, [&](services::HeadlessWebView& view) {
    // Reacts to loads of the portal page alone, so each portal load asks for exactly two pages.
    // The second replaces the first, which leaves the portal and one page.
    if (view.History().back().find("/v2/index.php") == std::string::npos) return;
    view.PostMessage("openweb~missing-one.html");
    view.PostMessage("openweb~missing-two.html");
  });
  EXPECT_LE(mostAlive, 2u);
  EXPECT_GE(PortalLoads() - before, 3u) << "the portal still reloads after the errors";
  EXPECT_LE(PortalLoads() - before, 8u);
}

TEST_F(PortalViewsTest, APageOpeningItselfOnEveryLoadKeepsTwoViews) {
  OpenPortal();
  RunHostile(20, [&](services::HeadlessWebView& view) {
    // There is no filter here: the opened page posts the same command from its own load, so every
    // new view asks for its successor. Many views are created, yet no more than two live together.
    view.PostMessage("openweb~" + server.BaseUrl() + "/privacy-policy.html");
  });
  EXPECT_GT(Views().CreatedCount(), 5u) << "the page did keep opening itself";
  EXPECT_LE(mostAlive, 2u);
}

TEST_F(PortalViewsTest, PopUpKeepsItsPageAndOnlyTheLastPageItOpened) {
  // Stored before the pop-up is shown, because showing it creates its view and loads this address.
  engine::Prefs::SetString(Shell::Keys::kWebLoadUrl, server.BaseUrl() + "/");
  engine::SceneManager::LoadScene(Shell::Scenes::kMain);
  Frames(1);
  engine::GameObject::Find("Canvas")->GetTransform().Find("PopUp")->GetGameObject().SetActive(true);
  auto popUp = Views().Latest();
  for (const char* page : {"/privacy-policy.html", "/terms-of-use.html", "/"}) {
    // This screen takes its commands with a comma, where the portal takes a tilde.
    Post(*popUp, "openweb," + server.BaseUrl() + page);
  }
  EXPECT_THAT(Alive(), testing::ElementsAre(popUp, Views().Latest()));
}
