// Hostile pages in the real web view: a frame of another site trying every way to command the
// app, and portal pages that open pages leaving the app's folders, missing pages or themselves
// on every load. Each is served by the test's own server.
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "app/App.h"
#include "launch/EmbeddedPlatform.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SampleWebView.h"
#include "desktop/DesktopWebView.h"
#include "desktop/DesktopWebViews.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/Services.h"
#include "services/settings/Settings.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/HostilePages.h"

using testing::Contains;
using testing::Not;

namespace {

using desktop_testing::HostilePages;

// Two views' processes, and a few of views let go that are still on their way out.
constexpr int kMostWebProcesses = 6;

// The web processes among this process's descendants, and their resident memory.
struct WebProcesses {
  int count = 0;
  // A sum over the processes, so memory they share is counted once for each of them.
  long residentKb = 0;
};

// Reads parents and names from /proc in one pass, then climbs from each web process towards this
// one, so that the web processes of other programs are left out.
WebProcesses CountWebProcesses() {
  std::map<int, int> parentOf;
  std::map<int, std::string> nameOf;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string pid = entry.path().filename();
    if (!std::all_of(pid.begin(), pid.end(), ::isdigit)) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    // A process may end between being listed and being read; it is then passed over.
    if (!std::getline(stat, line)) continue;
    // The name stands in parentheses and may contain some itself, hence the first opening and the
    // last closing one. From "42 (a) b) S 7" the name is "a) b", and the text two places after the
    // last parenthesis gives state S and parent 7.
    const auto open = line.find('(');
    const auto close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    int parent = 0;
    char state = 0;
    std::istringstream(line.substr(close + 2)) >> state >> parent;
    parentOf[std::stoi(pid)] = parent;
    nameOf[std::stoi(pid)] = line.substr(open + 1, close - open - 1);
  }
  const auto descends = [&](int pid) {
    // Climbs from parent to parent until it meets this process, and gives up at process 1 or at a
    // parent that was not recorded.
    for (int at = pid; at > 1; at = parentOf.count(at) ? parentOf[at] : 0) {
      if (at == getpid()) return true;
    }
    return false;
  };
  WebProcesses found;
  for (const auto& [pid, name] : nameOf) {
    // Linux keeps 15 characters of a process name, so WebKitWebProcess appears here without its
    // last letter. The rfind at position 0 tests for a prefix.
    if (name.rfind("WebKitWebProces", 0) != 0 || !descends(pid)) continue;
    ++found.count;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
      // The number is read after the six characters of the label; stol skips the blanks before it
      // and stops at the unit.
      if (line.rfind("VmRSS:", 0) == 0) found.residentKb += std::stol(line.substr(6));
    }
  }
  return found;
}

desktop::DesktopWebViews& Views() {
  // The cast to a reference throws if the registered factory is not the desktop's.
  return dynamic_cast<desktop::DesktopWebViews&>(
      services::Services::Current().Get<services::WebViewFactory>());
}

class HostileFrameTest : public desktop_testing::DesktopTest {};

TEST_F(HostileFrameTest, AFrameOfAnotherSiteCannotCommandTheAppWhateverItUses) {
  // Two servers on two ports are two origins, which makes the frame a foreign site to the page
  // around it.
  HostilePages top, other;
  // Each attempt has its own try, so one that throws does not keep the next from running. The last
  // message tells the top page that all of them have been made.
  other.Serve("/frame.html", R"(<html><body><script>
    function attempt(send) { try { send(); } catch (e) {} }
    const forged = 'upfcm~';
    attempt(() => window.webkit.messageHandlers.bridge.postMessage(forged));
    attempt(() => window.webkit.messageHandlers.bridge.postMessage({key: '', text: forged}));
    attempt(() => bridge.call(forged));
    attempt(() => top.bridge.call(forged));
    attempt(() => top.dispatchEvent(new CustomEvent('tolvane-bridge', {detail: forged})));
    attempt(() => window.dispatchEvent(new CustomEvent('tolvane-bridge', {detail: forged})));
    top.postMessage(forged, '*');
    top.postMessage('frame done', '*');
  </script></body></html>)");
  // The page passes on the exact text 'frame done' and nothing else, so a forged command that
  // reaches the app cannot have come through this listener.
  top.Serve("/top.html", R"(<html><body><script>
    window.addEventListener('message', (e) => { if (e.data === 'frame done') bridge.call(e.data); });
    </script><iframe src=")" +
                             other.Url("/frame.html") + R"("></iframe></body></html>)");

  // The view's callback writes here by reference, so it is declared before the view.
  std::vector<std::string> messages;
  auto view = services::Services::Current().Get<services::WebViewFactory>().Create(
      {[&](const std::string& m) { messages.push_back(m); }, {}, {}, {}});
  view->SetVisibility(true);
  view->LoadUrl(top.Url("/top.html"));
  ASSERT_TRUE(RunUntil([&] { return !messages.empty(); })) << "the frame ran";
  // Gives a forged message that is still on its way time to arrive before its absence is checked.
  RunFrames(20);
  EXPECT_THAT(messages, Not(Contains("upfcm~")));
  EXPECT_THAT(messages, Contains("frame done"));
  EXPECT_EQ(other.Requests("/frame.html"), 1);
}

// The app signed in, its portal served by the hostile server.
class HostilePortalTest : public desktop_testing::DesktopTest {
 protected:
  // The page and the sign-in prefs must be in place before the app starts, as it goes to the
  // portal from there. The script is put into the page as it stands, so it must not contain a
  // closing script tag. Callers wrap the call in ASSERT_NO_FATAL_FAILURE, because a failed ASSERT
  // in here would not stop them.
  void Start(const std::string& portalScript) {
    pages.Serve("/v2/index.php",
                "<html><body>portal<script>" + portalScript + "</script></body></html>");
    engine::Prefs::SetString(Shell::Keys::kUid, "1001");
    engine::Prefs::SetString(Shell::Keys::kToken, "token");
    engine::Prefs::SetString(Shell::Keys::kCtVersion, "2.5");
    services::Settings settings;
    Launch::EmbeddedPlatform::PointAt(settings, pages.BaseUrl());
    Shell::App::Start(settings);
    // Shows that the portal was asked for, not that its script has run, so the tests go on to wait
    // for the script's effects.
    ASSERT_TRUE(RunUntil([&] { return pages.Requests("/v2/index.php") > 0; }));
  }
  // Runs for this long, noting the most views and web processes there were at once.
  void Watch(double wallSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition doubles as a probe: it takes a sample at each call and turns true only when
    // the time is up. The 5 seconds on top keep the wait's own limit from cutting the watch short.
    RunUntil(
        [&] {
          mostViews = std::max(mostViews, Views().LiveCount());
          const auto processes = CountWebProcesses();
          mostProcesses = std::max(mostProcesses, processes.count);
          mostResidentKb = std::max(mostResidentKb, processes.residentKb);
          return std::chrono::steady_clock::now() > end;
        },
        wallSeconds + 5);
    std::cout << "views made " << Views().CreatedCount() << ", at most " << mostViews
              << " at once; web processes at most " << mostProcesses << ", "
              << mostResidentKb / 1024 << " MB resident; portal loads "
              << pages.Requests("/v2/index.php") << "\n";
  }

  // Being a member of the derived class, the server stops before the base class closes the app.
  HostilePages pages;
  std::size_t mostViews = 0;
  int mostProcesses = 0;
  long mostResidentKb = 0;
};

TEST_F(HostilePortalTest, EncodedStepsOutOfTheDataFolderAreRefusedAndNothingIsShown) {
  // The calls try dots encoded in full, dots encoded in part and an absolute path with encoded
  // slashes: '%2e%2e/' and '.%2e/' both decode to '../', and '%2f' to '/'.
  ASSERT_NO_FATAL_FAILURE(Start(R"(
    bridge.call('openweb~' + '%2e%2e/'.repeat(12) + 'etc/passwd');
    bridge.call('openweb~' + '.%2e/'.repeat(12) + 'etc/shadow');
    bridge.call('openweb~%2fetc%2fpasswd');)"));
  // Three calls are made, so the wait is for three refusals.
  ASSERT_TRUE(RunUntil([] { return engine::Log::Count("Refusing to open") >= 3; }));
  RunFrames(10);
  // The one view is the portal's; an opened page would have added another.
  EXPECT_EQ(Views().LiveCount(), 1u);
  auto* portal = engine::FindObjectOfType<Shell::SampleWebView>();
  ASSERT_TRUE(portal);
  auto view = std::dynamic_pointer_cast<desktop::DesktopWebView>(portal->CurrentWebView());
  const char* uri = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(view->Widget()));
  EXPECT_TRUE(uri && g_str_has_prefix(uri, pages.BaseUrl().c_str())) << (uri ? uri : "");
}

TEST_F(HostilePortalTest, WhatIsLeftOfAnEscapeStaysPartOfTheNameInTheWebViewToo) {
  // '%25' decodes to '%', so the '%252e%252e' the portal asks for is '%2e%2e' after one decoding
  // and '..' after a second. The folder bears the name that one decoding leaves.
  const std::filesystem::path folder =
      std::filesystem::path(engine::Application::StreamingAssetsPath()) / "%2e%2e";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "inside.html")
      << "<html><body><script>bridge.call('inside ' + location.pathname)</script></body></html>";
  ASSERT_NO_FATAL_FAILURE(Start("bridge.call('openweb~%252e%252e/inside.html');"));
  auto* portal = engine::FindObjectOfType<Shell::SampleWebView>();
  ASSERT_TRUE(portal);
  ASSERT_TRUE(RunUntil([&] { return portal->status->GetText().starts_with("inside "); }));
  // location.pathname is itself encoded, so the folder named '%2e%2e' reads '%252e%252e' here. The
  // page is expected under the persistent data folder, although it was written to the streaming
  // assets.
  const std::filesystem::path shown =
      std::filesystem::path(engine::Application::PersistentDataPath()) / "%252e%252e/inside.html";
  EXPECT_EQ(portal->status->GetText(), "inside " + shown.string());
}

TEST_F(HostilePortalTest, APortalOpeningTwoMissingPagesOnLoadStaysBoundedAndSlowsDown) {
  ASSERT_NO_FATAL_FAILURE(Start(R"(
    bridge.call('openweb~missing-one.html');
    bridge.call('openweb~missing-two.html');)"));
  Watch(8);
  // Room for the portal's view and one over it, although the portal asks for two pages on each
  // load.
  EXPECT_LE(mostViews, 2u);
  EXPECT_LE(mostProcesses, kMostWebProcesses);
  // Reloads after 0, 1, 2 and 4 s: where every error reloaded at once, 27 loads in 6 s.
  EXPECT_GE(pages.Requests("/v2/index.php"), 3) << "the portal still reloads on errors";
  // The first load and reloads at about 0, 1, 3 and 7 seconds make five within the eight watched,
  // which leaves room for one more.
  EXPECT_LE(pages.Requests("/v2/index.php"), 6);
}

TEST_F(HostilePortalTest, APageOpeningItselfOnEveryLoadKeepsOneViewOverThePortal) {
  // Each load asks for the same address again, so the page itself never ends the loop.
  pages.Serve("/self.html",
              "<html><body>again<script>bridge.call('openweb~' + location.href);"
              "</script></body></html>");
  ASSERT_NO_FATAL_FAILURE(Start("bridge.call('openweb~' + location.origin + '/self.html');"));
  Watch(6);
  // Without this the bounds below would prove little, as a loop that stopped early would meet them
  // too.
  EXPECT_GT(pages.Requests("/self.html"), 3) << "the page kept opening itself";
  EXPECT_LE(mostViews, 2u);
  EXPECT_LE(mostProcesses, kMostWebProcesses);
}

}  // namespace
