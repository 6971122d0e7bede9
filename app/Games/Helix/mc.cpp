/*
 * Runs a Helix round from the ball's side: the ball falls past the layers of the Base tower,
 * bounces on their pieces and scores as it leaves them behind. Update compares the ball with layer
 * currentPlayformId, PassLayers scores that layer and moves the index on, and OnCollisionEnter
 * chooses between bouncing, smashing, failing and winning. scoreInRow carries the streak between
 * these paths and decides both the points and whether a landing smashes. Collisions raise
 * setUpvelocity, which FixedUpdate turns into upward speed. A failure hands the score to another
 * scene, while a finish stores it for OnEnable to read back.
 */
#include "app/Games/Helix/mc.h"

#include <fmt/format.h>

#include "app/Games/Helix/ActiveSceneReload.h"
#include "app/Games/Helix/Base.h"
#include "app/Games/Helix/HelixRun.h"
#include "app/Games/Helix/MainCamera.h"
#include "app/Games/Helix/UI.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/physics3d/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"

namespace Games::Helix {

namespace {

namespace Keys = Shell::Keys::Helix;
using engine::Prefs;

constexpr const char* kBestLabel = "Best Score\uFF1A";
constexpr const char* kSplashState = "Base Layer.Splash";
constexpr const char* kPopUpState = "Base Layer.plus";
const engine::Vector3 kBounceVelocity{0, 50, 0};
const engine::Vector3 kReviveScale{1.816f, 1.816f, 1.816f};
constexpr float kReviveLift = 20;

// Holds the score outside the ball, because a scene reload replaces the ball and its fields.
struct RunScore {
  int value = 0;
};

// An unset reference is skipped in these helpers, so callers can show, write or play without a
// check of their own.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void Show(const engine::Ref<engine::Text>& label, bool shown) {
  if (label) label->GetGameObject().SetActive(shown);
}
void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
void Play(const engine::Ref<engine::AudioSource>& source) {
  if (source) source->Play();
}
void Play(const engine::Ref<engine::ParticleSystem>& effect) {
  if (effect) effect->Play();
}

// The stored count wins over the member: with 4 stored the result is 5, whatever sessionsCount
// held. Without a stored key the member goes up by one, and either way the result is written back.
void CountSession(int& sessionsCount) {
  sessionsCount = Prefs::HasKey(Keys::kSessionsCount) ? Prefs::GetInt(Keys::kSessionsCount) + 1
                                                      : sessionsCount + 1;
  Prefs::SetInt(Keys::kSessionsCount, sessionsCount);
}

}  // namespace

// Returns a reference, so callers read and assign the one counter through it, as in score() = 0.
int& mc::score() {
  return engine::Engine::Current().Subsystem<RunScore>().value;
}

// Picks up the total from the preference that a finish writes, so it carries on into the next
// level. Fail, pausing and quitting write 0 there, so a load after them starts from nothing.
void mc::OnEnable() {
  score() = Prefs::HasKey(Keys::kCurrentScore) ? Prefs::GetInt(Keys::kCurrentScore) : 0;
  Write(scoreText, std::to_string(score()));
}

void mc::Start() {
  if (Prefs::HasKey(Keys::kSessionsCount)) sessionsCount = Prefs::GetInt(Keys::kSessionsCount);
  Write(best, kBestLabel + std::to_string(Prefs::GetInt(Keys::kBestScore)));
  scoreInRow = 1;
  currentObjectLevel = Prefs::GetInt(Keys::kCurrentObjectLevel);
  currentPlatform.Reset();
  // The level index counts from 0 and the labels from 1: index 0 shows 1 and 2, index 4 shows 5
  // and 6.
  Write(levelFrom, std::to_string(Base::currentLevel() + 1));
  Write(levelTo, std::to_string(Base::currentLevel() + 2));
  // Bounce and Fail use this as the ball's resting size, so it has to be read before a scale tween
  // has run.
  vector3Scale = GetTransform().LocalScale();
}

int mc::LayerCount() const {
  const Base* tower = Base::Instance();
  return tower ? static_cast<int>(tower->platforms.size()) : 0;
}

// Gives null without a tower and for an index outside its list. The index can run past the end
// once the last layer is behind the ball, so callers have to test the result.
engine::GameObject* mc::Layer(int index) const {
  const Base* tower = Base::Instance();
  if (!tower || index < 0 || index >= static_cast<int>(tower->platforms.size())) return nullptr;
  return tower->platforms[static_cast<std::size_t>(index)].Get();
}

engine::Rigidbody* mc::Body() const {
  return GetComponent<engine::Rigidbody>();
}

// Gives 0 for a tower of fewer than two layers, where the divisor would be 0 or below. With 11
// layers and index 5 the result is 5 / 10 = 0.5, which puts the drag midway between startDrag and
// finalDrag.
float mc::Progress() const {
  const int last = LayerCount() - 1;
  return last > 0 ? static_cast<float>(currentPlayformId) / static_cast<float>(last) : 0.0f;
}

void mc::Update() {
  Write(scoreText, std::to_string(score()));
  if (engine::Rigidbody* body = Body())
    body->SetDrag(engine::Mathf::Lerp(startDrag, finalDrag, Progress()));
  PassLayers();
}

// Handles at most one layer per call, so a fall past several is worked off over the following
// frames. A layer the ball had bounced on pays the base points, level index + 1, and an untouched
// one pays the streak and then raises it by the base points. At level index 1, the layer just
// bounced on pays 2 and the next three pay 2, 4 and 6, which leaves the streak at 8.
void mc::PassLayers() {
  engine::GameObject* layer = Layer(currentPlayformId);
  if (!layer || GetTransform().Position().y >= layer->GetTransform().Position().y) return;
  // Dividing by the base points makes the pitch climb by 0.2 for each step of the streak at any
  // level. At level index 1 a streak of 6 gives 1 + 0.2 * 6 / 2 = 1.6.
  if (passAudio) {
    passAudio->SetPitch(1 + 0.2f * static_cast<float>(scoreInRow) /
                                static_cast<float>(Base::currentLevel() + 1));
    passAudio->Play();
  }
  // Asked before the break-up takes the pieces off the layer.
  const bool bouncedHere =
      currentPlatform && currentPlatform->GetTransform().GetParent() == &layer->GetTransform();
  StartRoutine(BreakUp(layer));
  if (UI* ui = UI::Instance()) ui->Play();
  if (!Base::IsGameInit()) return;
  const int levelPoints = Base::currentLevel() + 1;
  ++currentPlayformId;
  if (bouncedHere) {
    scoreInRow = levelPoints;
    StartRoutine(ShowPoints(levelPoints));
    score() += scoreInRow;
  } else {
    StartRoutine(ShowPoints(scoreInRow));
    score() += scoreInRow;
    scoreInRow += levelPoints;
  }
  // Forgets the piece left behind, so the next landing is treated as a first touch.
  currentPlatform.Reset();
}

// A bounce asked for by a collision waits here for the physics step, and the exchange clears the
// request so that it is applied once. The velocity is replaced, not added to, so the rebound does
// not depend on how fast the ball fell.
void mc::FixedUpdate() {
  if (!std::exchange(setUpvelocity, false)) return;
  if (engine::Rigidbody* body = Body()) body->SetVelocity(kBounceVelocity);
}

// Settles a landing in two stages: the Fail tag is looked at first, then the piece goes on to the
// finish, first-touch or repeat-touch branch. At level index 1 the threshold is 6, so a streak of
// 8 smashes the layer and a streak of 6 does not.
void mc::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.collider) return;
  engine::GameObject& piece = collision.collider->GetGameObject();
  const int levelPoints = Base::currentLevel() + 1;
  const int threshold = 3 * Base::currentLevel() + 3;
  if (piece.CompareTag("Fail")) {
    if (scoreInRow > threshold) {
      // Recording the piece here sends the second stage to the repeat-touch branch, so the ball
      // also bounces after the smash. The streak is reset before ForceDestroy, so this smash pays
      // only the base points.
      currentPlatform = &piece;
      scoreInRow = levelPoints;
      ForceDestroy(&piece);
    } else if (isActive) {  // a run fails once, though two pieces be touched at once
      StartRoutine(Fail());
    }
  }
  if (piece.CompareTag("Finish")) {
    // Stored before Win starts the change of level, because OnEnable reads this value when the
    // scene loads again.
    Prefs::SetInt(Keys::kCurrentScore, score());
    Base::IsGameInit() = false;
    Win();
    scoreInRow = 0;
  } else if (currentPlatform.Get() != &piece) {
    currentPlatform = &piece;
    if (scoreInRow > threshold) {
      // Called before the streak is reset, so here the whole streak is paid: 8 points and not 2 at
      // level index 1.
      ForceDestroy(&piece);
      scoreInRow = levelPoints;
    } else {
      Bounce(false);
      Play(splashAudio);
    }
  } else {
    Bounce(true);
    Play(splashAudio);
  }
  Play(psSplash);
  engine::DOShakeScale(GetTransform(), 1, 1, 10, 90, true);
}

// Ends the streak by setting it back to the base points, leaves a splat and asks FixedUpdate for
// the jump. currentPlatform must be set beforehand, as the splat is placed on that piece and
// becomes its child.
void mc::Bounce(bool spin) {
  engine::Transform& ball = GetTransform();
  scoreInRow = Base::currentLevel() + 1;
  if (!decal.empty() && currentPlatform) {
    // This counts on the whole-number Range leaving out its upper bound, which keeps the index
    // inside the list.
    const auto* chosen =
        decal[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(decal.size())))];
    const engine::Vector3 at{ball.Position().x, currentPlatform->GetTransform().Position().y + 1.5f,
                             ball.Position().z};
    if (chosen) {
      engine::GameObject* splat = engine::Instantiate(*chosen, at, engine::Quaternion::Identity(),
                                                      &currentPlatform->GetTransform());
      splat->GetTransform().SetLocalScale({0.001f, 0.001f, 0.001f});
      splat->GetTransform().SetLocalEulerAngles(
          {0, 0, static_cast<float>(engine::Random::Range(-180, 180))});
    }
  }
  if (spin) {
    ball.SetRotation(engine::Quaternion::Euler(engine::Random::Range(0.0f, 360.0f),
                                               engine::Random::Range(0.0f, 360.0f),
                                               engine::Random::Range(0.0f, 360.0f)));
  }
  // Each tween starts from the stored size and aims at a fixed target, so bounces in quick
  // succession do not add up to an ever larger ball. The Ref lets the callback notice a ball that
  // is already gone.
  const engine::Vector3 rest = vector3Scale;
  engine::Sequence squash = engine::Sequence::Create();
  squash.OnStart([ref = engine::Ref<engine::Transform>(&ball), rest] {
    if (ref) ref->SetLocalScale(rest);
  });
  squash.Join(engine::DOScale(ball, rest + engine::Vector3{0.2f, 0.2f, 0.2f}, 0.2f)
                  .SetEase(engine::Ease::OutBounce));
  squash.Play();
  setUpvelocity = true;
  if (anim) anim->Play(kSplashState);
}

// Breaks the current layer at once, without waiting for the ball to drop below it, and pays
// whatever scoreInRow holds at the call. The index moves on here because PassLayers would
// otherwise score the same layer again.
void mc::ForceDestroy(engine::GameObject* /*piece*/) {
  Play(psExtraSplash);
  StartRoutine(ShowPoints(scoreInRow));
  score() += scoreInRow;
  if (engine::GameObject* layer = Layer(currentPlayformId)) {
    // The painting has to come before BreakUp, which takes the children off the layer.
    for (engine::Transform* child : layer->GetTransform().Children()) {
      for (auto* renderer : child->GetGameObject().GetComponents<engine::MeshRenderer>()) {
        renderer->SetSharedMaterial(mcMat);
      }
    }
    StartRoutine(BreakUp(layer));
  }
  Play(splashAudio);
  setUpvelocity = true;
  if (anim) anim->Play(kSplashState);
  ++currentPlayformId;
}

// Clears the stored score and level at once, but score() keeps its value through the wait, because
// the report and the record check still need it.
engine::Routine mc::Fail() {
  Prefs::SetInt(Keys::kCurrentScore, 0);
  Prefs::SetInt(Keys::kCurrentLevel, 0);
  Show(FailParticle, true);
  for (auto* renderer : GetGameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
    renderer->SetEnabled(false);
  }
  Base::IsGameInit() = false;
  scoreInRow = 0;
  isActive = false;
  if (engine::Rigidbody* body = Body()) body->SetIsKinematic(true);
  Play(deathAudio);
  co_await engine::WaitForSeconds{1};
  Show(restartMenu, true);
  GetTransform().SetLocalScale(vector3Scale);
  const int last = LayerCount() - 1;
  // The multiplication comes first because the division is in whole numbers: index 7 of last 11
  // gives 700 / 11 = 63, while 7 / 11 would give 0.
  Write(restartPercentage,
        fmt::format("{}% Completed!", last > 0 ? currentPlayformId * 100 / last : 0));
  Show(restartPercentage, true);
  ReportScore(static_cast<float>(score()));
  // Equalling the best score is not a record, so a tie leaves the labels and the stored value
  // alone.
  if (Prefs::GetInt(Keys::kBestScore) < score()) {
    Show(scoreText, false);
    Show(newRecord, true);
    Prefs::SetInt(Keys::kBestScore, score());
    Write(newRecord, "NEW RECORD!\n" + std::to_string(score()));
    Write(best, kBestLabel + std::to_string(score()));
  }
}

void mc::Win() {
  isActive = false;
  if (engine::Rigidbody* body = Body()) body->SetIsKinematic(true);
  if (gameId == GAME_ANIM) {
    if (MainCamera* camera = MainCamera::Instance()) camera->GoUp();
  }
  // Written before NextLevel raises the level index, so finishing index 2 reads "Level 3 passed".
  Write(levelText, "Level " + std::to_string(Base::currentLevel() + 1) + " passed");
  StartRoutine(NextLevel());
  CountSession(sessionsCount);
}

// GAME_ANIM skips the menu and its wait and loads straight away. The other types show the menu for
// 1.5 seconds, and GAME_WORLD then stays where it is, since no load follows.
engine::Routine mc::NextLevel() {
  ++Base::currentLevel();
  Prefs::SetInt(Keys::kCurrentLevel, Base::currentLevel());
  if (gameId != GAME_ANIM) {
    Show(winMenu, true);
    co_await engine::WaitForSeconds{1.5f};
  }
  if (gameId != GAME_WORLD) LoadScene();
}

void mc::LoadScene() {
  HelixRun::MarkOwnLoad();
  engine::Addressables::LoadSceneAsync("jump", engine::LoadSceneMode::Single, true, 100);
}

void mc::Restart() {
  engine::Time::SetTimeScale(1);
  GetGameObject().SetActive(true);
  Show(FailParticle, false);
  StartRoutine(RestartRoutine());
}

engine::Routine mc::RestartRoutine() {
  Show(newRecord, false);
  Show(restartPercentage, false);
  co_await engine::WaitForSeconds{0.5f};
  Base::IsGameInit() = true;
  CountSession(sessionsCount);
  // Clears the live score only; after the reload OnEnable takes its value from the stored one.
  score() = 0;
  ActiveSceneReload::Reload();
}

void mc::Resume() {
  engine::Time::SetTimeScale(1);
  Show(resumeMenu, false);
}

// Steps back one layer and hands the tower that lower index, so the decrement has to come before
// the call. The ball and the main camera rise by the same kReviveLift, which keeps the distance
// between them.
void mc::Revive() {
  GetTransform().SetLocalScale(kReviveScale);
  isActive = true;
  if (engine::Rigidbody* body = Body()) body->SetIsKinematic(false);
  Show(restartMenu, false);
  --currentPlayformId;
  GetTransform().Translate({0, kReviveLift, 0}, engine::Space::World);
  if (Base* tower = Base::Instance()) tower->Revive(currentPlayformId);
  if (engine::Camera* camera = engine::Camera::Main()) {
    camera->GetTransform().Translate({0, kReviveLift, 0}, engine::Space::World);
  }
}

// The score is stored before the load is started, so it is in place for the scene that follows.
void mc::exitButton() {
  Prefs::SetInt(Shell::Keys::kPreviousGameScore, score());
  engine::SceneManager::LoadSceneAsync(Shell::Scenes::kHandBack);
}

// The cast cuts off any fraction, so 12.9 would be stored as 12.
void mc::ReportScore(float finalScore) {
  Prefs::SetInt(Shell::Keys::kPreviousGameScore, static_cast<int>(finalScore));
  engine::SceneManager::LoadSceneAsync(Shell::Scenes::kHandBack);
}

// Detaches the pieces, moves them outward for one second and then hides them with the emptied
// layer. Layer and pieces are held as Refs and tested again after a wait, since they can be
// destroyed in the meantime.
engine::Routine mc::BreakUp(engine::Ref<engine::GameObject> layer) {
  if (auto* animator = layer->GetComponent<engine::Animator>()) animator->SetEnabled(false);
  // Each piece flies out the way it faces from the column: all the pieces of a layer share one
  // orientation, so their forward axes alone would carry the ring off as one.
  const engine::Vector3 axis = layer->GetTransform().Position();
  std::vector<engine::Ref<engine::GameObject>> pieces;
  std::vector<engine::Vector3> outward;
  // Walks over a copy, because SetParent(nullptr) changes the layer's own list of children during
  // the loop.
  for (engine::Transform* child : std::vector(layer->GetTransform().Children())) {
    pieces.emplace_back(&child->GetGameObject());
    const engine::Vector3 away = child->Position() - axis;
    // Dropping the height keeps the push level: a piece offset by (3, 2, 4) flies along (0.6, 0,
    // 0.8).
    outward.push_back(engine::Vector3{away.x, 0, away.z}.Normalized());
    child->SetParent(nullptr);
    // Flying pieces only show the break: a ball that met one would bounce or fail on it.
    for (auto* collider : child->GetGameObject().GetComponents<engine::Collider>()) {
      collider->SetEnabled(false);
    }
  }
  const float gravity = engine::Physics::Gravity(GetGameObject().GetScene()).y;
  float elapsed = 0;
  float fall = 0;
  while (elapsed < 1) {
    const float dt = engine::Time::DeltaTime();
    elapsed += dt;
    // This is a speed that gravity builds up, so the drop grows from frame to frame. The outward
    // speed stays at 100 units a second, so a frame of 0.02 seconds moves a piece 2 units
    // sideways.
    fall += dt * gravity;
    const engine::Quaternion spin = engine::Quaternion::Euler(engine::Vector3{45, 90, 20} * dt);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (!pieces[i]) continue;
      engine::Transform& transform = pieces[i]->GetTransform();
      const engine::Vector3 direction = outward[i];
      transform.Translate({direction.x * dt * 100, fall * dt, direction.z * dt * 100},
                          engine::Space::World);
      transform.SetLocalRotation(transform.LocalRotation() * spin);
    }
    co_await engine::NextFrame{};
  }
  // The pieces no longer hang under the layer, so hiding the layer alone would leave them in view.
  for (const auto& piece : pieces) {
    if (piece) piece->SetActive(false);
  }
  if (layer) layer->SetActive(false);
}

engine::Routine mc::ShowPoints(int points) {
  if (!plusPopUp || !canvas) co_return;
  engine::Transform& under = canvas->GetTransform();
  // One at a time, the newest in place of the one still rising: on a fast drop several would
  // otherwise lie over one another in the middle of the screen.
  if (shownPoints_) engine::Destroy(shownPoints_.Get());
  engine::Ref<engine::GameObject> plus =
      engine::Instantiate(*plusPopUp, {0, 0, 0}, engine::Quaternion::Identity(), &under);
  shownPoints_ = plus;
  if (auto* animator = plus->GetComponent<engine::Animator>()) animator->Play(kPopUpState);
  if (plus->GetTransform().ChildCount() > 0) {
    if (auto* label =
            plus->GetTransform().GetChild(0)->GetGameObject().GetComponent<engine::Text>()) {
      label->SetText("+" + std::to_string(points));
    }
  }
  const int level = Base::currentLevel();
  engine::Ref<engine::GameObject> awesome;
  // The extra pop-up marks streaks of three and five times the base points, 6 and 10 at level
  // index 1. It tests scoreInRow and not points, so PassLayers starts this routine before it
  // raises the streak.
  if (awesomePopUp && (scoreInRow == 3 * level + 3 || scoreInRow == 5 * level + 5)) {
    if (shownAwesome_) engine::Destroy(shownAwesome_.Get());
    awesome =
        engine::Instantiate(*awesomePopUp, {300, 0, 0}, engine::Quaternion::Identity(), &under);
    shownAwesome_ = awesome;
    if (auto* animator = awesome->GetComponent<engine::Animator>()) animator->Play(kPopUpState);
  }
  co_await engine::WaitForSeconds{0.95f};
  // A later call may already have destroyed these to make room for its own, so the Refs are tested
  // again after the wait.
  if (plus) engine::Destroy(plus.Get());
  if (awesome) engine::Destroy(awesome.Get());
}

// A negative amount spends, as in LevelUp. No lower limit is applied here, so the caller has to
// check the funds first.
void mc::AddMoney(int money) {
  currency += money;
  Prefs::SetInt(Keys::kCurrency, currency);
}

// Buys the next object if there is one and the money covers it. With prices 10 and 25, one object
// bought and 30 in hand, it pays 25, keeps 5 and moves to level 2. The local index still names the
// object just bought, which UpdateObjects activates before its animation is played.
void mc::LevelUp() {
  const auto level = static_cast<std::size_t>(currentObjectLevel);
  if (level >= currencyList.size() || level >= objects.size()) return;
  if (currency < currencyList[level]) return;
  AddMoney(-currencyList[level]);
  ++currentObjectLevel;
  Prefs::SetInt(Keys::kCurrentObjectLevel, currentObjectLevel);
  UpdateObjects();
  if (objects[level]) {
    if (auto* animator = objects[level]->GetComponent<engine::Animator>()) {
      animator->Play("Base Layer.appear");
    }
  }
}

// Shows the objects already bought, then sets the button and label from the next price. With
// currentObjectLevel 2, objects 0 and 1 are shown and currencyList[2] is that price.
void mc::UpdateObjects() {
  for (std::size_t i = 0; i < objects.size() && static_cast<int>(i) < currentObjectLevel; ++i) {
    if (objects[i]) objects[i]->SetActive(true);
  }
  const auto next = static_cast<std::size_t>(currentObjectLevel);
  if (next >= currencyList.size()) return;
  Show(AnimatedButton, currency >= currencyList[next]);
  Write(levelUpText, std::to_string(currencyList[next]));
}

// Wipes all stored preferences, scores and progress included. The cohort has to be written after
// the wipe or it would be lost with them.
void mc::SwitchCohort(const std::string& cohort) {
  Prefs::DeleteAll();
  Prefs::SetString(Keys::kCohort, cohort);
  ActiveSceneReload::Reload();
}

// The index follows the order of versionNames, so reordering that array changes what these four
// methods store.
void mc::StartBase() {
  SwitchCohort(versionNames[0]);
}
void mc::StartWorld() {
  SwitchCohort(versionNames[1]);
}
void mc::StartShort() {
  SwitchCohort(versionNames[2]);
}
void mc::StartAnimations() {
  SwitchCohort(versionNames[3]);
}

// The argument is ignored, so any call clears the stored score. score() itself is untouched, and a
// run that goes on keeps its points.
void mc::OnApplicationPause(bool /*paused*/) {
  Prefs::SetInt(Keys::kCurrentScore, 0);
}

void mc::OnApplicationQuit() {
  Prefs::SetInt(Keys::kCurrentScore, 0);
}

}  // namespace Games::Helix
