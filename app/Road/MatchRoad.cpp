/*
 * Drives the app frame by frame through a small state machine. Each Step lets the current stage
 * make its move, runs one engine frame and takes any screenshot that is due. The stages go from
 * sign-in to portal, loading, playing and hand-back, then round to the portal again until enough
 * matches are played. Fail can end the road from a stage's handler by storing the reason and
 * moving to Done. The match being played is kept in current_ from the portal on and joins the
 * summaries once its score is known.
 */
#include "app/Road/MatchRoad.h"

#include <fmt/format.h>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/ControlTaps.h"
#include "app/Shell/AppSettings.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "app/SignIn/DevelopmentAccount.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "services/Services.h"

namespace Road {
namespace {

// Generous bounds in game time: a stage that takes longer has failed.
constexpr double kSignInSeconds = 20;
constexpr double kPortalSeconds = 20;
constexpr double kLoaderSeconds = 5;
constexpr double kMatchSeconds = 600;
constexpr int kFramesBetweenTaps = 20;  // let the screen answer before the next tap

// With no active scene the name is empty, so callers can compare it without a null check.
std::string ActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->GetName() : std::string();
}

}  // namespace

MatchRoad::MatchRoad(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)) {
  if (!options_.screenshots.empty()) std::filesystem::create_directories(options_.screenshots);
}

MatchRoad::~MatchRoad() = default;

bool MatchRoad::Step() {
  if (stage_ != Stage::Done) Advance();
  // Checked again after Advance, so no further engine frame runs once the road has finished or
  // failed.
  if (stage_ == Stage::Done) return false;
  engine_.Step();
  const std::string scene = ActiveScene();
  if (scene != lastScene_) {
    // A scene change gets its picture at once and restarts the one-second interval of the play
    // shots, since Screenshot sets lastShot_.
    lastScene_ = scene;
    Screenshot("scene-" + scene);
  } else if (stage_ == Stage::Playing && engine_.GetTime().unscaledTime - lastShot_ >= 1.0) {
    Screenshot("play");
  }
  // A quit request ends the loop without setting a failure; the caller has to compare the number
  // of summaries with what it asked for.
  return !engine_.QuitRequested();
}

double MatchRoad::StageSeconds() const {
  // Unscaled time keeps running while the game has set its time scale to 0, so a frozen stage
  // still reaches its limit.
  return engine_.GetTime().unscaledTime - stageStart_;
}

void MatchRoad::Advance() {
  const Stage before = stage_;
  switch (stage_) {
    case Stage::SignIn:
      OnSignInScreen();
      break;
    case Stage::Portal:
      OnPortal();
      break;
    case Stage::Loading:
      OnGameLoader();
      break;
    case Stage::Playing:
      InMatch();
      break;
    case Stage::HandBack:
      if (ActiveScene() == Shell::Scenes::kPortal) {
        // InMatch has already added the finished match. With 2 matches wanted, the first hand-back
        // sees 1 and returns to the portal, the second sees 2 and ends the road.
        stage_ =
            static_cast<int>(summaries_.size()) >= options_.matches ? Stage::Done : Stage::Portal;
      }
      break;
    case Stage::Done:
      break;
  }
  // The stage clock restarts here alone, so handlers only need to set stage_.
  if (stage_ != before) stageStart_ = engine_.GetTime().unscaledTime;
}

void MatchRoad::OnSignInScreen() {
  // Looked at before the time limit and the taps, as the portal may already be up, whether or not
  // a button was tapped here.
  if (ActiveScene() == Shell::Scenes::kPortal) {
    stage_ = Stage::Portal;
    return;
  }
  if (StageSeconds() > kSignInSeconds) return Fail("the sign-in screen did not lead to the portal");
  if (ActiveScene() != Shell::Scenes::kLogin ||
      engine_.GetTime().frameCount - lastTapFrame_ < kFramesBetweenTaps) {
    return;
  }
  // The list opens first; once a country is chosen it closes and the Google button is in reach.
  if (engine::GameObject* row = engine::GameObject::Find("CountryRow(Clone)")) return Tap(*row);
  if (engine::GameObject* google = engine::GameObject::Find("GoogleButton")) {
    // An account already in the settings is left alone. Otherwise a successful one is scripted,
    // and this has to happen before the tap that starts the sign-in.
    if (!::SignIn::DevelopmentAccount::Read(Shell::AppSettings::Current())) {
      ::SignIn::DevelopmentAccount{"player@tolvane.dev", "Autoplay Player", "",
                                   ::SignIn::DevelopmentAccount::Outcome::Success}
          .Script(services::Services::Current().Headless());
    }
    Tap(*google);
  }
}

void MatchRoad::OnPortal() {
  if (StageSeconds() > kPortalSeconds) {
    return Fail(options_.game.empty()
                    ? std::string("the portal page offered no match to play")
                    : fmt::format("the portal page offered no match of game '{}'", options_.game));
  }
  const auto view = services::Services::Current().Headless().webViews.Latest();
  // Controls are read only once the page has loaded; until then each frame simply tries again, up
  // to the time limit.
  if (ActiveScene() != Shell::Scenes::kPortal || !view || view->IsLoading()) return;
  for (const auto& control : view->Controls()) {
    if (!control.message.starts_with("loadgame~")) continue;
    // loadgame~<match>~<tournament>~<game key>
    const auto field = [&](int n) {
      std::size_t start = 0;
      // Skips n separators. In "loadgame~m7~t2~fruit", field(1) starts at 9 and gives "m7";
      // field(3) finds no further "~", and substr then runs to the end and gives "fruit".
      for (int i = 0; i < n; ++i) start = control.message.find('~', start) + 1;
      return control.message.substr(start, control.message.find('~', start) - start);
    };
    if (!options_.game.empty() && field(3) != options_.game) continue;
    current_ = {field(3), field(1), 0};
    // A control that has no id or can't be pressed has its message posted directly instead.
    if (control.id.empty() || !view->PressControl(control.id)) view->PostMessage(control.message);
    stage_ = Stage::Loading;
    return;
  }
}

void MatchRoad::OnGameLoader() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // The scene's key is compared, as mini-game scenes are registered under their game key.
  if (scene && scene->Key() == current_.game) {
    driver_ =
        Autoplay::AutoplayDriver::For(current_.game, engine_.GetInput(), options_.playSeconds);
    // For gives a null driver for a game it has no player for.
    if (!driver_) return Fail(fmt::format("no autoplay driver plays game '{}'", current_.game));
    stage_ = Stage::Playing;
    return;
  }
  if (StageSeconds() > kLoaderSeconds) {
    Fail(fmt::format("the game loader is still spinning: this app does not carry game '{}'",
                     current_.game));
  }
}

void MatchRoad::InMatch() {
  // The hand-back scene marks the end of the match, and the score is read from the prefs at that
  // point. The driver is dropped because the next match gets a new one.
  if (ActiveScene() == Shell::Scenes::kHandBack) {
    current_.score = engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore);
    summaries_.push_back(current_);
    driver_.reset();
    stage_ = Stage::HandBack;
    return;
  }
  // playSeconds has to stay well below this limit: at the default 60 the driver resigns long
  // before 600 seconds have passed.
  if (StageSeconds() > kMatchSeconds)
    return Fail(fmt::format("game '{}' did not end its match", current_.game));
  driver_->Step();
}

void MatchRoad::Fail(std::string why) {
  // The handlers return right after this, and Advance does nothing more in Done, so the first
  // reason is kept.
  failure_ = std::move(why);
  stage_ = Stage::Done;
}

void MatchRoad::Tap(engine::GameObject& control) {
  Autoplay::Tap(engine_.GetInput(), control);
  lastTapFrame_ = engine_.GetTime().frameCount;
}

void MatchRoad::Screenshot(const std::string& what) {
  if (options_.screenshots.empty()) return;
  lastShot_ = engine_.GetTime().unscaledTime;
  // The counter goes up first and is padded to four digits, so files sort in the order taken,
  // starting with a name like "0001-scene-Login.png".
  const auto path = options_.screenshots / fmt::format("{:04d}-{}.png", ++shots_, what);
  engine::Renderer::Current().SavePng(path);
}

}  // namespace Road
