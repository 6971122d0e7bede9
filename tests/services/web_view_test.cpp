/*
 * Runs the headless web view against a real platform server on loopback and checks its callbacks,
 * history, bridge messages and journal. All callbacks of a test's views go into one list, seen, as
 * a prefix and a text, so their relative order can be compared as well. A test typically creates a
 * view, starts a load, waits with Settled and then compares seen, clearing it first when only
 * later events matter.
 */
#include <gmock/gmock.h>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/PlatformServer.h"
#include "tests/services/LoadErrorCases.h"
#include "tests/services/ServicesTest.h"
#include "tests/support/RefusingPort.h"

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using testing_support::RefusingPort;

class WebViewTest : public ServicesTest {
 protected:
  WebViewTest() { server_.Start(); }
  // The engine goes first, closing its kept-alive connections, so the server stops at once.
  void TearDown() override { engine_.reset(); }

  // Joins without adding a slash, so path must bring its own. An empty path gives the bare server
  // address.
  std::string Url(const std::string& path) const { return server_.BaseUrl() + path; }

  // A web view set up as the app's page-loading routine does, noting every callback.
  std::shared_ptr<HeadlessWebView> NewView() {
    // The callbacks are passed by position: message, load error, loaded, started.
    auto view = Registry().Get<WebViewFactory>().Create(
        {[this](const std::string& m) { seen.push_back("message " + m); },
         [this](const std::string& e) { seen.push_back("error " + e); },
         [this](const std::string& u) { seen.push_back("loaded " + u); },
         [this](const std::string& u) { seen.push_back("started " + u); }});
    // This call and the next one open the journal of each view made here, so every expected
    // journal starts with them.
    view->SetMargins({});
    view->SetVisibility(true);
    // The factory's pointer ends with this function and the fixture keeps none, which the test
    // that drops its view in mid-load relies on.
    return Headless().webViews.Latest();
  }

  // Waits for the load to end, then one frame more for its callback.
  bool Settled(HeadlessWebView& view) {
    // False means that the wait gave up, so callers wrap Settled in ASSERT_TRUE.
    if (!FramesUntil([&] { return !view.IsLoading(); })) return false;
    Frames(1);
    return true;
  }

  // Switches the fault on with a real request and waits for the reply, so the fault is in force
  // before the test loads the page. The ms field is left out when empty.
  void SetFault(const std::string& path, const std::string& mode, const std::string& ms = "") {
    engine::WebForm form;
    form.AddField("path", path);
    form.AddField("mode", mode);
    if (!ms.empty()) form.AddField("ms", ms);
    auto request = engine::WebRequest::Post(Url("/dev/faults"), form)->Send();
    ASSERT_TRUE(FramesUntil([&] { return request->IsDone(); }));
    ASSERT_EQ(request->Result(), engine::WebRequestResult::Success) << request->Error();
  }

  server::PlatformServer server_{{}};
  std::vector<std::string> seen;
};

}  // namespace

TEST_F(WebViewTest, AGoodPageReportsStartedThenLoaded) {
  auto view = NewView();
  const std::string portal = Url("/v2/index.php?token=&match=&version=3.0");
  view->LoadUrl(portal);
  ASSERT_TRUE(Settled(*view));
  EXPECT_THAT(seen, ElementsAre("started " + portal, "loaded " + portal));
  EXPECT_THAT(view->History(), ElementsAre(portal));
  EXPECT_THAT(view->PageText(), HasSubstr("data-bridge"));
  EXPECT_TRUE(view->IsVisible());
  EXPECT_EQ(view->Margins(), WebViewMargins{});
  EXPECT_THAT(
      JournalOf("WebView#1"),
      ElementsAre("SetMargins(0, 0, 0, 0)", "SetVisibility(visible)", "LoadUrl(" + portal + ")"));
}

TEST_F(WebViewTest, OnlyAPageThatCannotBeFetchedIsALoadErrorAnAnswerOfAnyStatusIsAPage) {
  // Lives for the whole test, so its port stays bound and keeps refusing connections throughout
  // the loop.
  RefusingPort refusing;
  for (const auto& c : services_testing::LoadErrorCases(Url(""), refusing.Url())) {
    SCOPED_TRACE(c.what);
    if (!c.faultPath.empty()) SetFault(c.faultPath, c.faultMode);
    seen.clear();
    auto view = NewView();
    view->LoadUrl(c.url);
    ASSERT_TRUE(Settled(*view));
    // Must be an ASSERT, because seen[0] and seen[1] are indexed below.
    ASSERT_THAT(seen, testing::SizeIs(2));
    EXPECT_EQ(seen[0], "started " + c.url);
    if (c.isError) {
      EXPECT_THAT(seen[1], testing::StartsWith("error "));
      EXPECT_GT(seen[1].size(), std::string("error ").size()) << "no error text";
      // A failed load adds nothing to the history.
      EXPECT_THAT(view->History(), IsEmpty());
    } else {
      EXPECT_EQ(seen[1], "loaded " + c.url);
      EXPECT_THAT(view->History(), ElementsAre(c.url));
      EXPECT_THAT(view->PageText(), Not(IsEmpty())) << "the server's own page is shown";
    }
  }
}

TEST_F(WebViewTest, GoingBackReloadsThePreviousPageAndStopsAtTheFirst) {
  auto view = NewView();
  const std::string first = Url("/privacy-policy.html");
  const std::string second = Url("/terms-of-use.html");
  view->LoadUrl(first);
  ASSERT_TRUE(Settled(*view));
  EXPECT_FALSE(view->CanGoBack());
  view->LoadUrl(second);
  ASSERT_TRUE(Settled(*view));
  EXPECT_TRUE(view->CanGoBack());
  seen.clear();
  view->GoBack();
  ASSERT_TRUE(Settled(*view));
  EXPECT_THAT(seen, ElementsAre("started " + first, "loaded " + first));
  // Going back drops the page that was left: the history goes from first, second to first alone.
  EXPECT_THAT(view->History(), ElementsAre(first));
  seen.clear();
  // On the first page this loads nothing and reports nothing, yet the call is still journaled.
  view->GoBack();
  Frames(2);
  EXPECT_THAT(seen, IsEmpty());
  EXPECT_THAT(
      JournalOf("WebView#1"),
      ElementsAre("SetMargins(0, 0, 0, 0)", "SetVisibility(visible)", "LoadUrl(" + first + ")",
                  "LoadUrl(" + second + ")", "GoBack()", "GoBack()"));
}

TEST_F(WebViewTest, PressingAPortalControlPostsItsBridgeMessage) {
  auto view = NewView();
  view->LoadUrl(Url("/v2/index.php?token=&match=&version=3.0"));
  ASSERT_TRUE(Settled(*view));
  seen.clear();
  // Controls are looked up on the loaded page, hence the wait above. A message is a name and its
  // arguments joined by "~", so "play-42" posts "loadgame~42~7~wave", and "logout" has an empty
  // argument after its "~".
  EXPECT_TRUE(view->PressControl("play-42"));
  EXPECT_TRUE(view->PressControl("logout"));
  EXPECT_TRUE(view->PressControl("imgshare"));
  EXPECT_FALSE(view->PressControl("no-such-control"));
  Frames(1);
  EXPECT_THAT(seen, ElementsAre("message loadgame~42~7~wave", "message logout~",
                                "message imgshare~My Tolvane trophy~" + Url("/images/trophy.png")));
  EXPECT_TRUE(engine::Log::Contains("no control \"no-such-control\""));
}

TEST_F(WebViewTest, TheUserAgentScriptAnswersThroughTheBridgeAndOtherScriptsAreOnlyJournaled) {
  auto view = NewView();
  // No page is loaded here. This script leaves only a journal entry, while the next one also posts
  // a message.
  view->EvaluateJS("document.title = 'x';");
  view->EvaluateJS("bridge.call('ua=' + navigator.userAgent);");
  Frames(1);
  EXPECT_THAT(seen, ElementsAre(std::string("message ua=") + HeadlessWebView::kUserAgent));
  EXPECT_THAT(JournalOf("WebView#1"),
              ElementsAre("SetMargins(0, 0, 0, 0)", "SetVisibility(visible)",
                          "EvaluateJS(document.title = 'x';)",
                          "EvaluateJS(bridge.call('ua=' + navigator.userAgent);)"));
}

TEST_F(WebViewTest, ALaterLoadReplacesOneInProgressAndAGoneViewReportsNothing) {
  // The 300 ms delay keeps the first load in progress while the second replaces it. Both report
  // "started", but only the second reports "loaded".
  SetFault("/terms-of-use.html", "delay", "300");
  auto view = NewView();
  const std::string slow = Url("/terms-of-use.html");
  const std::string fast = Url("/privacy-policy.html");
  view->LoadUrl(slow);
  view->LoadUrl(fast);
  ASSERT_TRUE(Settled(*view));
  EXPECT_THAT(seen, ElementsAre("started " + slow, "started " + fast, "loaded " + fast));

  seen.clear();
  view->LoadUrl(fast);
  // Dropped before any frame runs, so even "started" must not arrive.
  view.reset();
  Frames(3);
  EXPECT_THAT(seen, IsEmpty());
}
