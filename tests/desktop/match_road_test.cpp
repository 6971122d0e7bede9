// The road of a match in the window, as a player takes it with a mouse: the sign-in screen, the
// Google dialog, the real portal page of a tolvane-server in WebKit and its Play button, the
// game drawn in the game view, and the portal again showing the match's score; the match's run
// file, of the window's uneven frames, replays to the same score.
#include <fmt/format.h>
#include <X11/keysym.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SampleWebView.h"
#include "app/Shell/SceneNames.h"
#include "desktop/DesktopWebView.h"
#include "desktop/Screenshot.h"
#include "engine/net/WebRequest.h"  // before X11's headers, whose Success macro clashes
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "launch/MatchRecorder.h"
#include "launch/RunFile.h"
#include "tests/desktop/DesktopTest.h"
#include "tests/desktop/Screenshot.h"
#include "tests/desktop/XTestInput.h"
#include "tests/support/PlatformTest.h"

namespace {

const desktop::Account kPlayer{"road@tolvane.test", "Road Player", ""};
constexpr double kPlaySeconds = 3;  // then the driver leaves the match, as a player giving up

std::string ActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->GetName() : std::string();
}

std::uint8_t Byte(float channel) {
  return static_cast<std::uint8_t>(std::lround(channel * 255));
}

// A game of the portal and how its first frames look: a game on a plain background shows it over
// most of the window; one with painted scenery has no colour covering much of it. The match is
// played with the real mouse (held and let go until the game ends it) or by the game's driver.
struct RoadGame {
  const char* key;
  bool plainBackground;
  bool playedWithTheMouse;
};

class DesktopMatchRoadTest : public testing_support::PlatformTestOn<desktop_testing::DesktopTest>,
                             public testing::WithParamInterface<RoadGame> {
 protected:
  DesktopMatchRoadTest() : PlatformTestOn(kPlayer) {
    recorder = std::make_unique<Launch::MatchRecorder>(Engine(), Artefact("runs"), std::nullopt);
    StartApp();
  }

  // What `tolvane replay` says of a run file, and whether it exited 0.
  static std::pair<bool, std::string> Replayed(const std::filesystem::path& file) {
    const std::string path = file.string();
    const gchar* argv[] = {TOLVANE_EXECUTABLE, "replay", path.c_str(), nullptr};
    gchar* out = nullptr;
    gint status = -1;
    const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_DEFAULT,
                                  nullptr, nullptr, &out, nullptr, &status, nullptr);
    std::string said = out ? out : "";
    g_free(out);
    return {ran && g_spawn_check_wait_status(status, nullptr), said};
  }

  bool Reaches(std::string_view scene, double wallSeconds = 20) {
    return RunUntil([&] { return ActiveScene() == scene; }, wallSeconds);
  }

  // A real click on a control of the engine's UI, through the game view.
  void Click(const char* control) {
    engine::GameObject* object = engine::GameObject::Find(control);
    ASSERT_NE(object, nullptr) << control;
    const auto corners = engine::RectTransform::Ensure(*object).GetWorldCorners();
    GtkWidget* game = Window().Game().Widget();
    const double x =
        (corners[0].x + corners[2].x) / 2 * gtk_widget_get_width(game) / engine::Screen::Width();
    const double y = gtk_widget_get_height(game) *
                     (1 - (corners[0].y + corners[2].y) / 2 / engine::Screen::Height());
    ASSERT_NO_FATAL_FAILURE(ClickAt(game, x, y));
  }
  void ClickAt(GtkWidget* target, double x, double y) {
    desktop_testing::XTestInput input(target);
    ASSERT_NO_FATAL_FAILURE(HoverAt(input, x, y));
    input.Button(true);
    RunFrames(2);
    input.Button(false);
    RunFrames(2);
  }

  // Holds the mouse down in the game view and lets go for a few seconds, minimising the window
  // once while the button is down, then leaves as a player would: the back key and the exit
  // panel's "Exit", unless the game has ended the match first.
  void PlayWithTheMouse() {
    GtkWidget* view = Window().Game().Widget();
    const auto handedBack = [] { return ActiveScene() == Shell::Scenes::kHandBack; };
    {
      desktop_testing::XTestInput input(view);
      ASSERT_NO_FATAL_FAILURE(
          HoverAt(input, gtk_widget_get_width(view) / 2.0, gtk_widget_get_height(view) / 3.0));
      const auto paused = [&] { return Engine().Info().isPaused; };
      for (int press = 0; press < 5 && !handedBack(); ++press) {
        input.Button(true);
        RunUntil(handedBack, 0.4);
        if (press == 1) {
          input.Minimise(true);
          EXPECT_TRUE(RunUntil(paused, 5));
          input.Minimise(false);
          EXPECT_TRUE(RunUntil([&] { return !paused(); }, 5));
        }
        input.Button(false);
        RunUntil(handedBack, 0.2);
      }
      if (handedBack()) return;
      input.Key(XK_Escape, true);
      RunFrames(2);
      input.Key(XK_Escape, false);
    }
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("Exit") != nullptr; }, 5));
    ASSERT_NO_FATAL_FAILURE(Click("Exit"));
    ASSERT_TRUE(RunUntil(handedBack, 20)) << "still on " << ActiveScene();
  }

  // The portal's web view once its page has loaded.
  WebKitWebView* LoadedPortal() {
    WebKitWebView* found = nullptr;
    RunUntil([&] {
      auto* portal = engine::FindObjectOfType<Shell::SampleWebView>();
      auto view = portal
                      ? std::dynamic_pointer_cast<desktop::DesktopWebView>(portal->CurrentWebView())
                      : nullptr;
      auto* web = view ? WEBKIT_WEB_VIEW(view->Widget()) : nullptr;
      if (web && !webkit_web_view_is_loading(web) &&
          g_str_has_prefix(webkit_web_view_get_uri(web), server.BaseUrl().c_str())) {
        found = web;
      }
      return found != nullptr;
    });
    return found;
  }
  // What a script of the page evaluates to, as text.
  std::optional<std::string> Evaluate(WebKitWebView* view, const std::string& script) {
    struct Answer {
      bool done = false;
      std::optional<std::string> text;
    };
    auto answer = std::make_shared<Answer>();
    webkit_web_view_evaluate_javascript(
        view, script.c_str(), -1, nullptr, nullptr, nullptr,
        [](GObject* source, GAsyncResult* result, gpointer data) {
          std::unique_ptr<std::shared_ptr<Answer>> kept(
              static_cast<std::shared_ptr<Answer>*>(data));
          JSCValue* value =
              webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
          if (value) {
            char* text = jsc_value_to_string(value);
            (*kept)->text = text;
            g_free(text);
            g_object_unref(value);
          }
          (*kept)->done = true;
        },
        new std::shared_ptr<Answer>(answer));
    RunUntil([&] { return answer->done; }, 10);
    return answer->text;
  }

  // Made before the app's scenes, so that the game's is recorded; gone before the engine.
  std::unique_ptr<Launch::MatchRecorder> recorder;
};

TEST_P(DesktopMatchRoadTest, SignInPlayAMatchAndSeeItsScoreInThePortal) {
  const RoadGame game = GetParam();
  ASSERT_TRUE(Reaches(Shell::Scenes::kLogin));
  RunFrames(5);
  ASSERT_NO_FATAL_FAILURE(Click("CountryRow(Clone)"));
  RunFrames(5);
  ASSERT_NO_FATAL_FAILURE(Click("GoogleButton"));
  GtkWidget* dialog = ShownWindow("Sign in with Google");
  ASSERT_NE(dialog, nullptr);
  Press(dialog, "development-account");
  ASSERT_TRUE(Reaches(Shell::Scenes::kPortal));

  WebKitWebView* portal = LoadedPortal();
  ASSERT_NE(portal, nullptr);
  const auto play = Evaluate(portal, R"((() => {
    const play = document.querySelector('[data-bridge^="loadgame"][data-bridge$="~)" +
                                                std::string(game.key) + R"("]');
    play.scrollIntoView({block: 'center'});
    const box = play.getBoundingClientRect();
    return `${box.left + box.width / 2} ${box.top + box.height / 2}`;
  })())");
  ASSERT_TRUE(play);
  double x = 0, y = 0;
  ASSERT_EQ(std::sscanf(play->c_str(), "%lf %lf", &x, &y), 2) << *play;
  ASSERT_NO_FATAL_FAILURE(ClickAt(GTK_WIDGET(portal), x, y));

  ASSERT_TRUE(RunUntil([&] {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene && scene->Key() == game.key;
  })) << "still on "
      << ActiveScene();
  // The game in the window, once drawn: its background fills most of it, with more on top.
  std::optional<desktop_testing::Screenshot> shot;
  const auto gameShown = [&] {
    shot.reset();
    if (desktop::SaveScreenshot(GTK_WIDGET(Window().Window()), Artefact(std::string(game.key) + ".png"))) {
      shot = desktop_testing::Screenshot::Load(Artefact(std::string(game.key) + ".png"));
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!shot || !camera) return false;
    const engine::Color background = camera->BackgroundColor();
    if (!game.plainBackground) return shot->CommonestShare() < 0.3;
    return shot->ShareOf(Byte(background.r), Byte(background.g), Byte(background.b)) > 0.4;
  };
  ASSERT_TRUE(RunUntil(gameShown, 10)) << "the game's frame, not the portal";
  EXPECT_GT(shot->DistinctColours(), 3u) << "the game's pieces and score over its background";

  if (game.playedWithTheMouse) {
    ASSERT_NO_FATAL_FAILURE(PlayWithTheMouse());
  } else {
    auto driver = Autoplay::AutoplayDriver::For(game.key, Engine().GetInput(), kPlaySeconds);
    ASSERT_NE(driver, nullptr);
    const int playing =
        Engine().AddSystem(engine::FramePhase::AfterInput, [&] { driver->Step(); });
    ASSERT_TRUE(Reaches(Shell::Scenes::kHandBack, 60)) << "still on " << ActiveScene();
    Engine().RemoveSystem(playing);
  }
  const int score = engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore);
  ASSERT_TRUE(Reaches(Shell::Scenes::kPortal));

  portal = LoadedPortal();
  ASSERT_NE(portal, nullptr);
  EXPECT_EQ(Evaluate(portal, "document.getElementById('finished-score')?.textContent ?? ''"),
            std::to_string(score));

  ASSERT_FALSE(recorder->Written().empty());
  const auto [verified, said] = Replayed(recorder->Written().back());
  EXPECT_TRUE(verified) << said;
  EXPECT_THAT(said, testing::HasSubstr(std::string("game ") + game.key));
  EXPECT_THAT(said, testing::HasSubstr(fmt::format("score {} (recorded {}): verified", score,
                                                   score)));
  if (game.playedWithTheMouse) {
    const Launch::RunFile run = Launch::RunFile::Read(recorder->Written().back());
    EXPECT_TRUE(std::ranges::any_of(run.frames, [](const Launch::RunFrame& frame) {
      return std::ranges::any_of(frame.outside,
                                 [](const auto& event) { return event.kind == "pause"; });
    })) << "the match was paused while the button was down";
  }
  std::filesystem::remove(recorder->Written().back());
}

INSTANTIATE_TEST_SUITE_P(Games, DesktopMatchRoadTest,
                         testing::Values(RoadGame{"wave", true, true}, RoadGame{"knife", false, false}),
                         [](const auto& game) { return std::string(game.param.key); });

}  // namespace
