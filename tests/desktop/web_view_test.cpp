// WebKitGTK views over the game view, against the real portal page of an in-process
// tolvane-server.
#include <X11/keysym.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "desktop/DesktopWebView.h"
#include "desktop/Screenshot.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "server/PlatformServer.h"
#include "services/Services.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/Screenshot.h"
#include "tests/desktop/XTestInput.h"
#include "tests/services/LoadErrorCases.h"
#include "tests/support/RefusingPort.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using testing_support::RefusingPort;

// Checks the WebKit views through what they report and where they lie in the window. Each test
// gives a view callbacks that append to a Seen, acts on the view, and runs frames until the list
// it waits for has grown, because loading, scripts and bridge messages all complete while frames
// run. A Seen is declared before its view, so it is still there for the callbacks until the view
// is released. The pages come from the fixture's own server, apart from one local file and the
// refused connections.
struct Seen {
  std::vector<std::string> messages, errors, loaded, started;
};

class WebViewTest : public desktop_testing::DesktopTest {
 protected:
  // Started before a test's body runs, since Portal, Page and SetFault all build their addresses
  // from the server's base address.
  WebViewTest() { server_.Start(); }

  std::string Portal() const {
    return server_.BaseUrl() + "/v2/index.php?token=&match=&version=3.0";
  }
  std::string Page(const std::string& path) const { return server_.BaseUrl() + path; }

  // A view as the app's page-loading routine makes one: full screen, shown.
  std::shared_ptr<desktop::DesktopWebView> NewView(Seen& seen,
                                                   services::WebViewMargins margins = {}) {
    // The callbacks go by position: message, error, loaded, started. They keep a reference to the
    // caller's Seen, not a copy, so it has to outlive the view.
    auto view = services::Services::Current().Get<services::WebViewFactory>().Create(
        {[&seen](const std::string& m) { seen.messages.push_back(m); },
         [&seen](const std::string& e) { seen.errors.push_back(e); },
         [&seen](const std::string& u) { seen.loaded.push_back(u); },
         [&seen](const std::string& u) { seen.started.push_back(u); }});
    view->SetMargins(margins);
    view->SetVisibility(true);
    return std::dynamic_pointer_cast<desktop::DesktopWebView>(view);
  }
  bool Load(services::WebView& view, Seen& seen, const std::string& url) {
    // Counted before the load starts, so pages loaded earlier don't end the wait. A load that
    // fails adds to errors instead, and this returns false once the wait runs out.
    const std::size_t before = seen.loaded.size();
    view.LoadUrl(url);
    return RunUntil([&] { return seen.loaded.size() > before; });
  }
  bool NextMessage(Seen& seen) {
    // Only a message that arrives after this call counts. Call it straight after the action that
    // causes the message, with no frames run in between, or the message may already be in the list
    // and the wait fails.
    const std::size_t before = seen.messages.size();
    return RunUntil([&] { return seen.messages.size() > before; });
  }
  // What lies on top at a point of the window.
  GtkWidget* TopAt(double x, double y) {
    // A view just made, shown or hidden takes its place in the layout as frames run; picking at
    // once could still find the old arrangement.
    RunFrames(2);
    return gtk_widget_pick(GTK_WIDGET(Window().Overlay()), x, y, GTK_PICK_DEFAULT);
  }
  static bool Within(GtkWidget* picked, GtkWidget* widget) {
    // The pick returns the innermost widget at the point, which may be a child of the view, so an
    // ancestor match counts as well. Nothing picked counts as outside.
    return picked == widget || (picked && gtk_widget_is_ancestor(picked, widget));
  }

  // An ASSERT can only return from this function, so a caller that must stop as well wraps the
  // call in ASSERT_NO_FATAL_FAILURE.
  void SetFault(const std::string& path, const std::string& mode) {
    engine::WebForm form;
    form.AddField("path", path);
    form.AddField("mode", mode);
    auto request = engine::WebRequest::Post(server_.BaseUrl() + "/dev/faults", form)->Send();
    ASSERT_TRUE(RunUntil([&] { return request->IsDone(); }));
    ASSERT_EQ(request->ResponseCode(), 200) << request->Error();  // X11 names a macro Success
  }

  server::PlatformServer server_{{}};
};

TEST_F(WebViewTest, ThePortalsPlayControlPostsLoadgameThroughTheBridge) {
  Seen seen;
  auto view = NewView(seen);
  ASSERT_TRUE(Load(*view, seen, Portal())) << testing::PrintToString(seen.errors);
  EXPECT_THAT(seen.started, ElementsAre(Portal()));
  EXPECT_THAT(seen.loaded, ElementsAre(Portal()));

  // Clicks the first element whose data-bridge value starts with "loadgame"; the message below is
  // expected to end with the key of the game, "wave".
  view->EvaluateJS(R"(document.querySelector('[data-bridge^="loadgame"]').click())");
  ASSERT_TRUE(NextMessage(seen));
  EXPECT_EQ(seen.messages.back(), "loadgame~42~7~wave");

  // The page as the player sees it, kept as the run's artefact, once WebKit has painted it.
  std::optional<desktop_testing::Screenshot> shot;
  // Reads shot without a check, so it may only be called once a screenshot has loaded; the
  // condition below tests shot first for that reason.
  const auto portalColours = [&] {
    return shot->ShareOf(0x10, 0x13, 0x1c) + shot->ShareOf(0x1d, 0x23, 0x33);
  };
  // A page can be reported as loaded before it is painted, so a new screenshot is taken on each
  // try until the two portal colours cover more than half of it.
  ASSERT_TRUE(RunUntil([&] {
    shot.reset();
    if (desktop::SaveScreenshot(GTK_WIDGET(Window().Window()), Artefact("portal.png"))) {
      shot = desktop_testing::Screenshot::Load(Artefact("portal.png"));
    }
    return shot && portalColours() > 0.5;
  })) << "the portal's background and cards";
  EXPECT_GT(shot->ShareOf(0x3b, 0x6d, 0xf2), 0.005) << "its play buttons";
  EXPECT_GT(shot->DistinctColours(), 50u) << "text and controls, not a blank page";
}

TEST_F(WebViewTest, TheBridgeIsThereBeforeThePagesFirstScript) {
  const std::string page = std::string(g_getenv("TOLVANE_TEST_HOME")) + "/first.html";
  // The script runs while the head is still being parsed. If the bridge were added only after the
  // load, the call would throw and no message would arrive.
  std::ofstream(page) << "<html><head><script>bridge.call('from the first script')</script>"
                         "</head><body></body></html>";
  Seen seen;
  auto view = NewView(seen);
  view->LoadUrl("file://" + page);
  ASSERT_TRUE(NextMessage(seen));
  EXPECT_EQ(seen.messages.front(), "from the first script");
}

TEST_F(WebViewTest, ARefusedConnectionReachesTheErrorCallbackWithItsText) {
  RefusingPort refusing;
  Seen seen;
  auto view = NewView(seen);
  view->LoadUrl(refusing.Url());
  ASSERT_TRUE(RunUntil([&] { return !seen.errors.empty(); }));
  EXPECT_THAT(seen.errors.front(), HasSubstr("refused"));
  // Gives a late loaded callback or a second error time to turn up before the lists are checked.
  RunFrames(10);
  EXPECT_THAT(seen.loaded, IsEmpty());
  EXPECT_THAT(seen.errors, testing::SizeIs(1));
}

// The same table as the headless view's: both views agree on what a load error is.
TEST_F(WebViewTest, OnlyAPageThatCannotBeFetchedIsALoadErrorAnAnswerOfAnyStatusIsAPage) {
  RefusingPort refusing;
  for (const auto& c : services_testing::LoadErrorCases(server_.BaseUrl(), refusing.Url())) {
    SCOPED_TRACE(c.what);
    if (!c.faultPath.empty()) {
      ASSERT_NO_FATAL_FAILURE(SetFault(c.faultPath, c.faultMode));
    }
    // A new Seen and a new view for each case, so one case's callbacks can't satisfy the next
    // one's wait.
    Seen seen;
    auto view = NewView(seen);
    view->LoadUrl(c.url);
    ASSERT_TRUE(RunUntil([&] { return !seen.loaded.empty() || !seen.errors.empty(); }));
    RunFrames(5);
    if (c.isError) {
      EXPECT_THAT(seen.loaded, IsEmpty());
      ASSERT_THAT(seen.errors, testing::SizeIs(1));
      EXPECT_FALSE(seen.errors.front().empty()) << "no error text";
    } else {
      // An error status from the server still counts as a page: it must be reported as loaded,
      // under the address asked for, with no error.
      EXPECT_THAT(seen.errors, IsEmpty());
      EXPECT_THAT(seen.loaded, ElementsAre(c.url));
    }
  }
}

TEST_F(WebViewTest, BackReturnsToTheEarlierPage) {
  Seen seen;
  auto view = NewView(seen);
  ASSERT_TRUE(Load(*view, seen, Portal()));
  EXPECT_FALSE(view->CanGoBack());
  ASSERT_TRUE(Load(*view, seen, Page("/privacy-policy.html")));
  ASSERT_TRUE(view->CanGoBack());

  view->GoBack();
  // Two loads came before, so the third entry is the one caused by going back.
  ASSERT_TRUE(RunUntil([&] { return seen.loaded.size() == 3; }));
  EXPECT_EQ(seen.loaded.back(), Portal());
  // Asks the page itself where it is, as a check on the address the callback gave. The pathname
  // leaves out the query, hence the shorter text below.
  view->EvaluateJS("bridge.call(location.pathname)");
  ASSERT_TRUE(NextMessage(seen));
  EXPECT_EQ(seen.messages.back(), "/v2/index.php");
}

TEST_F(WebViewTest, TheBackKeyReachesTheAppWhileAPageHasTheKeyboard) {
  Seen seen;
  auto view = NewView(seen);
  ASSERT_TRUE(Load(*view, seen, Portal()));
  desktop_testing::XTestInput input(view->Widget());
  // Two kinds of focus are needed: the window must have the keyboard, and the web view must be the
  // focused widget inside it. Otherwise the key would not have to pass through the page at all.
  input.Focus(true);
  gtk_widget_grab_focus(view->Widget());
  RunFrames(3);
  ASSERT_TRUE(gtk_widget_has_focus(view->Widget()));

  // Remembers the key once seen, so the wait doesn't depend on looking during the very frame in
  // which the key went down.
  bool backDown = false;
  Engine().AddSystem(engine::FramePhase::AfterInput, [&] {
    backDown = backDown || Engine().GetInput().GetKeyDown(engine::KeyCode::Escape);
  });
  input.Key(XK_Escape, true);
  input.Key(XK_Escape, false);
  EXPECT_TRUE(RunUntil([&] { return backDown; }, 5));
}

TEST_F(WebViewTest, ViewsLieOverTheGameByTheirMarginsNewestOnTop) {
  Seen seen;
  auto full = NewView(seen);
  // The 700 is the top margin: at y 699 the full view is still on top, at 701 this one is. The x
  // of 270 used throughout is the middle of a window 540 wide.
  auto lower = NewView(seen, {0, 700, 0, 0});
  GtkWidget* game = Window().Game().Widget();

  EXPECT_TRUE(Within(TopAt(270, 100), full->Widget()));
  EXPECT_TRUE(Within(TopAt(270, 699), full->Widget()));
  EXPECT_TRUE(Within(TopAt(270, 701), lower->Widget()));
  lower->SetVisibility(false);
  EXPECT_TRUE(Within(TopAt(270, 800), full->Widget()));
  full->SetVisibility(false);
  EXPECT_TRUE(Within(TopAt(270, 800), game));
  // Releasing one view must not disturb the other, which can still be shown again.
  lower.reset();
  full->SetVisibility(true);
  EXPECT_TRUE(Within(TopAt(270, 800), full->Widget()));
}

}  // namespace
