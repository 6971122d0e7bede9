#include "launch/MatchRoad.h"

#include <fmt/format.h>

#include <chrono>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Autoplay/ControlTaps.h"
#include "app/Shell/AppSettings.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SSTools.h"
#include "app/Shell/SceneNames.h"
#include "engine/app/Engine.h"
#include "engine/bundles/BundleLoads.h"
#include "engine/net/WebRequests.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "launch/DevelopmentAccount.h"
#include "services/Services.h"

namespace Launch {
namespace {

// Wall-clock seconds between a failed sign-in and the next tap.
constexpr double kRetryPauseSeconds = 1;
// The app's own work, in game time.
constexpr double kLoaderSeconds = 5;
constexpr double kMatchSeconds = 600;

const DevelopmentAccount kAutoplayPlayer{"player@tolvane.dev", "Autoplay Player", "",
                                         DevelopmentAccount::Outcome::Success};

std::string ActiveScene() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene ? scene->GetName() : std::string();
}

// The toast a text belongs to: an instance of the toast template.
engine::GameObject* ToastOf(engine::Text& text) {
  engine::GameObject& root = text.GetTransform().GetRoot().GetGameObject();
  return root.GetName() == std::string(Shell::SSTools::kTemplate) + "(Clone)" ? &root : nullptr;
}

// The text of the newest toast shown after the one whose instance id is seen.
engine::Text* ToastAfter(int seen) {
  engine::Text* newest = nullptr;
  for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
    engine::GameObject* toast = ToastOf(*text);
    if (toast && toast->GetInstanceID() > seen) {
      newest = text;
      seen = toast->GetInstanceID();
    }
  }
  return newest;
}

bool Interactable(const engine::GameObject& control) {
  const auto* button = control.GetComponent<engine::Button>();
  return !button || button->IsInteractable();
}

// The view the portal scene shows: its newest web view.
std::shared_ptr<services::HeadlessWebView> PortalView() {
  if (ActiveScene() != Shell::Scenes::kPortal) return nullptr;
  return services::Services::Current().Headless().webViews.Latest();
}

}  // namespace

MatchRoad::MatchRoad(engine::Engine& engine, Options options)
    : engine_(engine), options_(std::move(options)) {
  if (!options_.screenshots.empty()) std::filesystem::create_directories(options_.screenshots);
  if (!DevelopmentAccount::Read(Shell::AppSettings::Current())) {
    kAutoplayPlayer.Script(services::Services::Current().Headless());
  }
}

MatchRoad::~MatchRoad() = default;

bool MatchRoad::Step() {
  if (stage_ != Stage::Done) Advance();
  if (stage_ == Stage::Done) return false;
  // A frame spent waiting on the platform or on a worker reading a bundle takes no time, so
  // that how long they took never shows in the game time a match starts at, and a seed repeats
  // a run.
  const bool waits =
      WaitsOnPlatform() || engine_.Subsystem<engine::BundleLoads>().PendingCount() > 0;
  if (waits) engine_.GetClock().SetNextFrame(0);
  engine_.Step();
  // Frames while the platform takes its time need not spin as fast as they can, nor sleep
  // past its answer.
  if (waits) engine::WebRequests::Current().WaitForActivity(std::chrono::milliseconds(1));
  const std::string scene = ActiveScene();
  if (scene != lastScene_) {
    lastScene_ = scene;
    Screenshot("scene-" + scene);
  } else if (stage_ == Stage::Playing && engine_.GetTime().unscaledTime - lastShot_ >= 1.0) {
    Screenshot("play");
  }
  return !engine_.QuitRequested();
}

bool MatchRoad::WaitsOnPlatform() const {
  if (stage_ == Stage::SignIn) {
    const bool listPending =
        engine::GameObject::Find("CountryList") && !engine::GameObject::Find("CountryRow(Clone)");
    return awaitingSignIn_ || listPending;
  }
  if (stage_ != Stage::Portal && stage_ != Stage::HandBack) return false;
  // The hand-back does not wait for its reply, and headless frames run faster than real time:
  // the platform gets to take the score before the portal comes back, as it would for a player.
  if (stage_ == Stage::HandBack && engine::WebRequests::Current().InFlightCount() > 0 &&
      StageWallSeconds() <= options_.platformSeconds)
    return true;
  const auto view = PortalView();
  return view && view->IsLoading();
}

double MatchRoad::StageSeconds() const {
  return engine_.GetTime().unscaledTime - stageStart_;
}

double MatchRoad::StageWallSeconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - stageWallStart_).count();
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
      OnHandBack();
      break;
    case Stage::Done:
      break;
  }
  if (stage_ != before) {
    stageStart_ = engine_.GetTime().unscaledTime;
    stageWallStart_ = std::chrono::steady_clock::now();
  }
}

void MatchRoad::OnSignInScreen() {
  if (ActiveScene() == Shell::Scenes::kPortal) {
    stage_ = Stage::Portal;
    return;
  }
  if (StageWallSeconds() > options_.platformSeconds) {
    return Fail(fmt::format("the sign-in screen did not lead to the portal within {} s: {}",
                            options_.platformSeconds, SignInStall()));
  }
  if (ActiveScene() != Shell::Scenes::kLogin) return;
  if (awaitingSignIn_) return AwaitSignInAnswer();
  // The list opens first and covers the buttons; once a country is chosen it closes and the
  // Google button is in reach.
  if (engine::GameObject::Find("CountryList")) {
    if (engine::GameObject* row = engine::GameObject::Find("CountryRow(Clone)")) {
      Autoplay::Tap(engine_.GetInput(), *row);
    }
    return;
  }
  engine::GameObject* google = engine::GameObject::Find("GoogleButton");
  if (!google || !Interactable(*google) || StageWallSeconds() < retryAt_) return;
  // Only a toast shown after this tap answers it.
  if (engine::Text* earlier = ToastAfter(lastToastSeen_)) {
    lastToastSeen_ = ToastOf(*earlier)->GetInstanceID();
  }
  Autoplay::Tap(engine_.GetInput(), *google);
  awaitingSignIn_ = true;
  answered_ = false;
}

// Where the sign-in screen stands when it has taken too long.
std::string MatchRoad::SignInStall() const {
  if (awaitingSignIn_) return "it has not answered the last tap on \"Sign in with Google\"";
  if (!signInAnswer_.empty()) return fmt::format("its last answer was \"{}\"", signInAnswer_);
  if (engine::GameObject::Find("CountryList")) return "its country list did not arrive";
  return "its sign-in button was never in reach";
}

// An attempt has failed once the screen says so in a toast and its button is back; the next
// tap comes a moment later, as a player's would.
void MatchRoad::AwaitSignInAnswer() {
  if (engine::Text* toast = ToastAfter(lastToastSeen_)) {
    lastToastSeen_ = ToastOf(*toast)->GetInstanceID();
    signInAnswer_ = toast->GetText();
    answered_ = true;
  }
  engine::GameObject* google = engine::GameObject::Find("GoogleButton");
  if (answered_ && google && Interactable(*google)) {
    awaitingSignIn_ = false;
    retryAt_ = StageWallSeconds() + kRetryPauseSeconds;
  }
}

void MatchRoad::OnPortal() {
  const auto view = PortalView();
  const std::string wanted =
      options_.game.empty()
          ? std::string("the portal page offered no match to play")
          : fmt::format("the portal page offered no match of game '{}'", options_.game);
  if (StageWallSeconds() > options_.platformSeconds) {
    return Fail(fmt::format("{} within {} s{}", wanted, options_.platformSeconds,
                            view && view->IsLoading() ? " (the page is still loading)" : ""));
  }
  if (!view || view->IsLoading()) return;
  bool offersMatches = false;
  for (const auto& control : view->Controls()) {
    if (!control.message.starts_with("loadgame~")) continue;
    offersMatches = true;
    // loadgame~<match>~<tournament>~<game key>
    const auto field = [&](int n) {
      std::size_t start = 0;
      for (int i = 0; i < n; ++i) start = control.message.find('~', start) + 1;
      return control.message.substr(start, control.message.find('~', start) - start);
    };
    if (!options_.game.empty() && field(3) != options_.game) continue;
    current_ = {field(3), field(1), 0};
    if (control.id.empty() || !view->PressControl(control.id)) view->PostMessage(control.message);
    stage_ = Stage::Loading;
    return;
  }
  // A page that lists matches, none of them of the game, has answered.
  if (offersMatches) Fail(wanted);
}

void MatchRoad::OnGameLoader() {
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (scene && scene->Key() == current_.game) {
    driver_ =
        Autoplay::AutoplayDriver::For(current_.game, engine_.GetInput(), options_.playSeconds);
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
  if (ActiveScene() == Shell::Scenes::kHandBack) {
    current_.score = engine::Prefs::GetInt(Shell::Keys::kPreviousGameScore);
    driver_.reset();
    const auto before = services::Services::Current().Headless().webViews.Latest();
    viewBeforeHandBack_ = before ? before->Number() : 0;
    stage_ = Stage::HandBack;
    return;
  }
  if (StageSeconds() > kMatchSeconds)
    return Fail(fmt::format("game '{}' did not end its match", current_.game));
  driver_->Step();
}

// The match is done where a player's is: on the portal page loaded for the match just finished.
void MatchRoad::OnHandBack() {
  const auto view = PortalView();
  const std::string finished = "&match=" + current_.matchId + "&";
  if (view && view->Number() > viewBeforeHandBack_ && !view->IsLoading() &&
      !view->History().empty() && view->History().back().find(finished) != std::string::npos) {
    summaries_.push_back(current_);
    stage_ = static_cast<int>(summaries_.size()) >= options_.matches ? Stage::Done : Stage::Portal;
    return;
  }
  if (StageWallSeconds() > options_.platformSeconds) {
    Fail(fmt::format("the portal did not come back showing match {} within {} s", current_.matchId,
                     options_.platformSeconds));
  }
}

void MatchRoad::Fail(std::string why) {
  failure_ = std::move(why);
  stage_ = Stage::Done;
}

void MatchRoad::Screenshot(const std::string& what) {
  if (options_.screenshots.empty()) return;
  lastShot_ = engine_.GetTime().unscaledTime;
  const auto path = options_.screenshots / fmt::format("{:04d}-{}.png", ++shots_, what);
  engine::Renderer::Current().SavePng(path);
}

}  // namespace Launch
