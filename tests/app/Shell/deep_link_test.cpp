// Deep links: which part of a link is read, what each kind does, and the one-link-per-stay gate.
#include "app/Shell/DeepLink.h"
#include "app/Shell/PortalUrl.h"
#include "app/Shell/SampleWebView.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using engine::Prefs;
using Kind = Shell::DeepLink::Kind;

TEST(DeepLinkTest, KeyIsBeforeTheFirstEqualsAndValueRunsToTheNext) {
  // The key is everything before the first "=", address included, and the value ends at the next
  // one, so "20=02" gives "20". A link ending in "=" still splits, with an empty value, and one
  // without "=" does not. A key holding both "ref" and "url" counts as a page.
  struct Case {
    const char* link;
    std::optional<Shell::DeepLink::Parts> parts;
    Kind kind;
  } cases[] = {
      {"https://t.example/?url=https://p.example/x",
       {{"https://t.example/?url", "https://p.example/x"}},
       Kind::Page},
      {"https://t.example/?ref=2002", {{"https://t.example/?ref", "2002"}}, Kind::Referral},
      {"https://t.example/?refurl=a", {{"https://t.example/?refurl", "a"}}, Kind::Page},
      {"https://t.example/?ref=20=02", {{"https://t.example/?ref", "20"}}, Kind::Referral},
      {"https://t.example/?ref=", {{"https://t.example/?ref", ""}}, Kind::Referral},
      {"https://t.example/?promo=5", {{"https://t.example/?promo", "5"}}, Kind::Unknown},
      {"https://t.example/plain", std::nullopt, Kind::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    const auto parts = Shell::DeepLink::Split(c.link);
    EXPECT_EQ(parts, c.parts);
    // The kind is asked only of a link that did split, as there is no key otherwise.
    if (parts) {
      EXPECT_EQ(Shell::DeepLink::KindOf(parts->key), c.kind);
    }
  }
}

class PortalDeepLinkTest : public ShellTest {
 protected:
  // The portal pointer is taken once, so it holds only while the test stays in that scene.
  PortalDeepLinkTest() {
    SignIn();
    OpenPortal();
    portal = engine::FindObjectOfType<Shell::SampleWebView>();
  }
  // Hands the link over as the platform would and runs two frames for the portal to act on it.
  void Deliver(const std::string& link) {
    Services().Headless().links.DeliverLink(link);
    Frames(2);
  }
  // Counts the referral requests that reached the server, so a link handled only inside the app
  // adds nothing.
  int Referrals() { return static_cast<int>(Requests("/authAPI/v1/refer").size()); }
  Shell::SampleWebView* portal = nullptr;
};

TEST_F(PortalDeepLinkTest, EachKindOfLinkDoesItsOwnThing) {
  // A link counts once it splits, even if it leads to nothing, as "promo" does. The player's own
  // id, 1001, sends no referral but still uses up the stay. A link without a value does not count.
  struct Case {
    const char* link;
    std::size_t newViews;
    int referrals;
    bool counts;
  } cases[] = {
      {"https://t.example/?url=https://p.example/a b", 1, 0, true},
      {"https://t.example/?ref=2002", 0, 1, true},
      {"https://t.example/?ref=1001", 0, 0, true},
      {"https://t.example/?promo=1", 0, 0, true},
      {"https://t.example/no-value", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    // A pause opens the gate again. Without it, the first link that counted would block every
    // later case.
    portal->OnApplicationPause(true);
    const std::size_t views = Services().Headless().webViews.CreatedCount();
    const int referrals = Referrals();
    Deliver(c.link);
    EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views + c.newViews);
    // The request travels to the server over several frames, so the number is waited for and not
    // read at once.
    EXPECT_TRUE(StepUntil([&] { return Referrals() == referrals + c.referrals; }, 2));
    EXPECT_EQ(portal->DeepTemp, c.counts);
    // A link that counted is cleared from the portal, and one that did not is left there
    // unchanged.
    EXPECT_EQ(portal->DeepLinkUrl, c.counts ? "" : c.link);
  }
  // Still the page of the first case, as no later link stores one. The space is kept as it came
  // and is encoded only when the portal address is built.
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kDeepUrl), "https://p.example/a b");
  EXPECT_TRUE(engine::Log::Contains("dont even try this......."));
}

TEST_F(PortalDeepLinkTest, PageLinkOpensThePortalWithTheEncodedPage) {
  Deliver("https://t.example/?url=https://p.example/a b");
  // Built from the same stored session the portal uses, so the test holds whatever token and match
  // are set.
  const std::string expected =
      Shell::PortalUrl::WithPage(Shell::PortalUrl::FromStore(), "https://p.example/a b");
  EXPECT_THAT(Journal().Of("WebView#2"), testing::Contains("LoadUrl(" + expected + ")"));
}

TEST_F(PortalDeepLinkTest, ASecondLinkWaitsForAPause) {
  Deliver("https://t.example/?url=first");
  const std::size_t views = Services().Headless().webViews.CreatedCount();
  Deliver("https://t.example/?url=second");
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views);
  // Goes through the engine this time, which shows that the portal hears a real pause.
  Engine().SetPaused(true);
  Engine().SetPaused(false);
  Deliver("https://t.example/?url=third");
  // The count was taken before the second link, so one new view in all means that link was dropped
  // and not kept for after the pause.
  EXPECT_EQ(Services().Headless().webViews.CreatedCount(), views + 1);
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kDeepUrl), "third");
}
