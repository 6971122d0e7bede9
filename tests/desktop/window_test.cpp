// The window as a player meets it: the engine's frames at the window's size, the mouse as one
// touch, keys, focus, and closing it.
#include <X11/XF86keysym.h>
#include <X11/keysym.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include "desktop/Screenshot.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/Screenshot.h"
#include "tests/desktop/XTestInput.h"
#include "tests/support/EngineTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Plays mouse, keyboard and window-manager events into a real window and checks what the game side
// notices. InputRecorder turns the input of each frame into lines of text, which the tests compare
// as a whole list, so an extra or misplaced event fails as surely as a missing one. Tests of
// focus, pausing and quitting use a HookRecorder's list of app callbacks in the same way. Events
// need frames to arrive, so each action is followed by running some, and lists are cleared once
// the setup is done.
const char* PhaseName(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began:
      return "began";
    case engine::TouchPhase::Moved:
      return "moved";
    case engine::TouchPhase::Ended:
      return "ended";
    default:
      return "other";
  }
}

// Notes what the game code sees of the pointer and the keys, frame by frame.
class InputRecorder : public engine::Behaviour {
 public:
  explicit InputRecorder(std::vector<std::string>& seen) : seen_(seen) {}
  void Update() override {
    for (const auto& touch : engine::Input::State().Touches()) {
      // A button held still would otherwise add a line in every frame, and the expected lists
      // would depend on how many frames ran.
      if (touch.phase == engine::TouchPhase::Stationary) continue;
      // Rounded to whole pixels, so small fractions from the conversion to screen coordinates
      // don't show in the text.
      seen_.push_back(fmt::format("touch {} {:.0f},{:.0f}", PhaseName(touch.phase),
                                  touch.position.x, touch.position.y));
    }
    // Noted after the touches, which is why "touch began" comes before "mouse down" in the
    // expected list.
    if (engine::Input::GetMouseButtonDown(0)) seen_.push_back("mouse down");
    if (engine::Input::GetMouseButtonUp(0)) seen_.push_back("mouse up");
    for (const auto& [key, name] : {std::pair{engine::KeyCode::Escape, "back"},
                                    {engine::KeyCode::W, "w"},
                                    {engine::KeyCode::S, "s"},
                                    {engine::KeyCode::Space, "space"}}) {
      if (engine::Input::GetKeyDown(key)) seen_.push_back(fmt::format("{} down", name));
      if (engine::Input::GetKeyUp(key)) seen_.push_back(fmt::format("{} up", name));
    }
  }

 private:
  std::vector<std::string>& seen_;
};

class WindowTest : public desktop_testing::DesktopTest {
 protected:
  WindowTest() {
    engine::GameObject::Create("Input")->AddComponent<InputRecorder>(seen);
    // The tests turn window positions into screen ones using the full height, so no input may be
    // sent before the window has reached its size.
    RunUntil([] { return engine::Screen::Height() == desktop::DesktopWindow::kDefaultHeight; });
  }
  GtkWidget* Game() { return Window().Game().Widget(); }
  // Puts the pointer in place and forgets what it did on its way there.
  void PointAt(desktop_testing::XTestInput& input, double x, double y) {
    // Moving the pointer there may itself leave entries, which would spoil the exact lists;
    // clearing must come after the move.
    HoverAt(input, x, y);
    seen.clear();
  }

  std::vector<std::string> seen;
};

TEST_F(WindowTest, ShowsTheEngineFramesAtTheWindowSize) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->SetBackgroundColor(engine::Color::FromBytes(30, 160, 90, 255));
  RunFrames(5);

  EXPECT_EQ(engine::Screen::Width(), 540);
  EXPECT_EQ(engine::Screen::Height(), 960);
  const auto& frame = engine::Renderer::Current().LastFrame();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 540);
  // Where the GPU draws, the window shows its frames without reading them back.
  if (engine::Renderer::Current().DrewOnGpu()) {
    EXPECT_TRUE(Window().Game().ShowsGpuFrames());
  }
  ASSERT_TRUE(desktop::SaveScreenshot(GTK_WIDGET(Window().Window()), Artefact("game-view.png")));
  const auto shot = desktop_testing::Screenshot::Load(Artefact("game-view.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Height(), 960);
  // Nothing but the camera's background is drawn, so its colour should cover nearly the whole
  // picture.
  EXPECT_GT(shot->ShareOf(30, 160, 90), 0.95);
}

TEST_F(WindowTest, TheScreenFollowsAResizedWindow) {
  gtk_window_set_default_size(Window().Window(), 360, 640);
  EXPECT_TRUE(
      RunUntil([] { return engine::Screen::Width() == 360 && engine::Screen::Height() == 640; }, 5))
      << engine::Screen::Width() << "x" << engine::Screen::Height();
  // The screen's size can change before a frame of that size has been drawn, hence two more frames
  // before looking at the last one.
  RunFrames(2);
  EXPECT_EQ(engine::Renderer::Current().LastFrame()->Height(), 640);
}

TEST_F(WindowTest, ThePrimaryButtonIsOneTouchFromPressToRelease) {
  desktop_testing::XTestInput input(Game());
  // Window positions count down from the top, screen ones up from the bottom: in a window 960
  // high, y 200 becomes 760, and the later move to 250 becomes 710.
  PointAt(input, 100, 200);
  input.Button(true);
  RunFrames(3);
  input.MoveTo(150, 250);
  RunFrames(3);
  input.Button(false);
  // "mouse up" is the last entry expected, so waiting for it leaves the list complete.
  RunUntil([&] { return !seen.empty() && seen.back() == "mouse up"; }, 5);

  // Screen pixels have their origin at the bottom left, y up.
  EXPECT_THAT(seen, ElementsAre("touch began 100,760", "mouse down", "touch moved 150,710",
                                "touch ended 150,710", "mouse up"));
  EXPECT_FLOAT_EQ(engine::Input::MousePosition().y, 710);
}

TEST_F(WindowTest, EscapeWSAndSpaceReachTheGame) {
  desktop_testing::XTestInput input(Game());
  PointAt(input, 10, 10);
  // Without the keyboard focus the keys would go to another window or nowhere.
  input.Focus(true);
  RunFrames(3);
  // Frames run between press and release, so each lands in a frame of its own and the order of the
  // entries is settled.
  for (const KeySym key : {XK_Escape, XK_w, XK_s, XK_space}) {
    input.Key(key, true);
    RunFrames(2);
    input.Key(key, false);
    RunFrames(2);
  }
  // Eight entries: four keys, each with a down and an up.
  RunUntil([&] { return seen.size() >= 8; }, 5);

  EXPECT_THAT(seen, ElementsAre("back down", "back up", "w down", "w up", "s down", "s up",
                                "space down", "space up"));
}

TEST_F(WindowTest, LosingAndRegainingFocusReachTheApp) {
  engine::GameObject::Create("App")->AddComponent<testing_support::HookRecorder>(hooks);
  desktop_testing::XTestInput input(Game());
  input.Focus(true);
  RunFrames(10);
  // Drops the hooks caused by gaining focus at the start, so an "App.Focus" found below comes from
  // regaining it.
  hooks.clear();

  input.Focus(false);
  EXPECT_TRUE(RunUntil([] { return !engine::Application::IsFocused(); }, 5));
  input.Focus(true);
  EXPECT_TRUE(RunUntil([] { return engine::Application::IsFocused(); }, 5));
  // Only these two are required; other hooks may be recorded alongside them.
  EXPECT_THAT(hooks, IsSupersetOf({"App.Blur", "App.Focus"}));
}

TEST_F(WindowTest, MinimisingAndRestoringPauseAndResumeTheApp) {
  engine::GameObject::Create("App")->AddComponent<testing_support::HookRecorder>(hooks);
  desktop_testing::XTestInput input(Game());
  RunFrames(3);
  hooks.clear();

  const auto saw = [&](const char* hook) {
    // Returns a condition for RunUntil. A lambda can't capture a member by its bare name, so hooks
    // is bound to a reference of the same name.
    return [&hooks = hooks, hook] { return std::ranges::count(hooks, hook) > 0; };
  };
  input.Minimise(true);
  EXPECT_TRUE(RunUntil(saw("App.Pause"), 5));
  input.Minimise(false);
  EXPECT_TRUE(RunUntil(saw("App.Resume"), 5));
  // A minimised window also loses the keyboard; that order is the window manager's.
  std::erase_if(hooks, [](const std::string& hook) { return hook.ends_with("Blur"); });
  // After the blurs are removed the list must match exactly: one pause and one resume, in that
  // order, with no repeats.
  EXPECT_THAT(hooks, ElementsAre("App.Pause", "App.Resume"));
}

TEST_F(WindowTest, ClosingTheWindowOrAStopSignalQuitsAndShutsTheAppDown) {
  // The signals go to the test process itself. Unhandled, either would end it at once, so reaching
  // the checks below already shows that the front end caught them.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"closed", [&] { gtk_window_close(Window().Window()); }},
      {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
      {"SIGINT", [] { kill(getpid(), SIGINT); }},
  };
  for (const auto& [way, quit] : ways) {
    // Each way ends the app it is tried on, so the next one needs a fresh start, and the recorder
    // has to be added again as well.
    RestartApp();
    engine::GameObject::Create("App")->AddComponent<testing_support::HookRecorder>(hooks);
    RunFrames(2);

    quit();
    // Runs the front end's own loop instead of single frames. It has to return by itself once the
    // quit is noticed; otherwise the test would hang here.
    FrontEnd().Run();

    EXPECT_TRUE(Engine().QuitRequested()) << way;
    EXPECT_THAT(hooks, IsSupersetOf({"App.Quit", "App.OnDestroy"})) << way;
  }
}

}  // namespace
