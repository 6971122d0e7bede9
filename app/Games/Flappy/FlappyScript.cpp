/*
 * Runs the bird and with it the course of a game, through the shared states Intro, Playing and
 * Dead. Update reads taps and moves the bird sideways, FixedUpdate handles the hover and the tilt,
 * and the contact callbacks score a gap or end the run. Death saves the score, shows the overlay
 * and starts a delayed move to another scene, which touching the restart button cancels in favour
 * of a reload. State and score are static and outlast the scene, so OnEnable resets both.
 */
#include "app/Games/Flappy/FlappyScript.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "app/Games/Flappy/FlappyTags.h"
#include "app/Games/Flappy/GameStateManager.h"
#include "app/Games/Flappy/ScoreManagerScript.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Collision2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Games::Flappy {

namespace {

constexpr int kGapPoints = 10;
constexpr float kHoverFallSpeed = -1;
constexpr float kHoverLift = 5500;
// Degrees for each physics step, before the speed fields are multiplied in. They are not scaled by
// time, so changing the physics rate changes how fast the bird tilts.
constexpr float kRiseTurn = 6;
constexpr float kFallTurn = -3;

void SetState(GameStateBR state) {
  GameStateManager::GameState = state;
}

// Where a dead bird's screen was touched: one finger, else the mouse as its button goes down.
std::optional<engine::Vector2> ContactPoint() {
  // The finger counts in whatever phase it is, so a finger still held down as the bird dies is
  // looked at too.
  if (engine::Input::TouchCount() == 1) return engine::Input::GetTouch(0).position;
  if (engine::Input::GetMouseButtonDown(0)) return engine::Input::MousePosition();
  return std::nullopt;
}

// Which 2D collider a touch lands on: of those covering the point, the one drawn in front (the
// higher sorting order, then nearer the camera), so a pipe behind the restart button does not take
// the touch the player aimed at the button.
const engine::Collider2D* ColliderUnder(engine::Vector2 point) {
  const auto inFront = [](const engine::Collider2D& collider) {
    const auto* drawn = collider.GetComponent<engine::RendererComponent>();
    // Pairs compare by sorting order first and by depth on a tie. The camera looks from negative
    // z, so nearer means a smaller z, and the minus sign turns that into the larger value. A
    // collider without a renderer counts as order 0.
    return std::pair{drawn ? drawn->SortingOrder() : 0, -collider.GetTransform().Position().z};
  };
  const engine::Collider2D* found = nullptr;
  for (const engine::Collider2D* collider : engine::FindObjectsOfType<engine::Collider2D>()) {
    if (!collider->IsSimulated() || !collider->OverlapPoint(point)) continue;
    // The strict comparison keeps the collider found first when two are equal.
    if (!found || inFront(*collider) > inFront(*found)) found = collider;
  }
  return found;
}

}  // namespace

// The Jump button and a finger count on release, the mouse button as it goes down. Touches are
// judged by the first finger.
bool FlappyScript::WasTapped() {
  if (engine::Input::GetButtonUp("Jump") || engine::Input::GetMouseButtonDown(0)) return true;
  return engine::Input::TouchCount() > 0 &&
         engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
}

void FlappyScript::Awake() {
  body_ = GetComponent<engine::Rigidbody2D>();
}

void FlappyScript::OnEnable() {
  // The state is static and may still be Dead from the run before, which would leave the new bird
  // waiting for a restart.
  SetState(GameStateBR::Intro);
  // The score outlives the scene; a new run must not show the last one's in its intro.
  ScoreManagerScript::Score = 0;
}

void FlappyScript::Update() {
  switch (GameStateManager::GameState) {
    case GameStateBR::Intro:
      MoveBirdOnXAxis();
      if (WasTapped()) {
        // The tap that starts the game is also the first flap, so the bird does not drop as the
        // hover ends.
        BoostOnYAxis();
        SetState(GameStateBR::Playing);
        if (IntroGUI) IntroGUI->SetActive(false);
        ScoreManagerScript::Score = 0;
      }
      break;
    case GameStateBR::Playing:
      MoveBirdOnXAxis();
      if (WasTapped()) BoostOnYAxis();
      break;
    // The bird no longer moves sideways, but its body still falls and FixedUpdate still tilts it.
    case GameStateBR::Dead:
      RestartIfButtonTouched();
      break;
  }
}

void FlappyScript::FixedUpdate() {
  if (!body_) return;
  if (GameStateManager::GameState == GameStateBR::Intro) {
    // Lift is added just when the fall is faster than 1 unit a second; between pushes gravity
    // pulls the bird down again, which gives the bobbing of the intro.
    if (body_->Velocity().y < kHoverFallSpeed) {
      body_->AddForce({0, body_->Mass() * kHoverLift * engine::Time::DeltaTime()});
    }
    // Leaving here keeps the bird level until play starts.
    return;
  }
  FixFlappyRotation();
}

void FlappyScript::OnTriggerEnter2D(engine::Collider2D& other) {
  // Contacts after death must not count: a second pipe would otherwise save the score and start
  // the hand-back again.
  if (GameStateManager::GameState != GameStateBR::Playing) return;
  const engine::GameObject& object = other.GetGameObject();
  if (object.CompareTag(FlappyTags::kPipeblank)) {
    Play(ScoredAudioClip);
    ScoreManagerScript::Score += kGapPoints;
  } else if (object.CompareTag(FlappyTags::kPipe)) {
    FlappyDies();
  }
}

void FlappyScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (GameStateManager::GameState != GameStateBR::Playing) return;
  // Other solid things, such as the untagged sky limit, stop the bird without ending the run.
  if (collision.GetGameObject().CompareTag(FlappyTags::kFloor)) FlappyDies();
}

void FlappyScript::MoveBirdOnXAxis() {
  // Sideways movement goes through the transform, not the body, which is why BoostOnYAxis can set
  // the horizontal velocity to 0 without stopping the bird.
  GetTransform().SetPosition(GetTransform().Position() +
                             engine::Vector3{XSpeed * engine::Time::DeltaTime(), 0, 0});
}

void FlappyScript::BoostOnYAxis() {
  // Replaces the velocity instead of adding to it, so a flap rises at the same speed however fast
  // the bird was falling.
  if (body_) body_->SetVelocity({0, VelocityPerJump});
  Play(FlyAudioClip);
}

void FlappyScript::FixFlappyRotation() {
  float change;
  // Needs body_, which FixedUpdate has checked. A vertical speed of exactly 0 counts as falling.
  if (body_->Velocity().y > 0) {
    flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
    change = kRiseTurn * RotateUpSpeed;
  } else {
    flappyYAxisTravelState = FlappyYAxisTravelState::GoingDown;
    change = kFallTurn * RotateDownSpeed;
  }
  // The angle is kept in birdRotation rather than read back from the transform, so it stays a
  // signed number that the clamp can hold between its limits.
  birdRotation.z = std::clamp(birdRotation.z + change, kLowestAngle, kHighestAngle);
  GetTransform().SetEulerAngles({0, 0, birdRotation.z});
}

void FlappyScript::RestartIfButtonTouched() {
  const std::optional<engine::Vector2> contact = ContactPoint();
  const engine::Camera* camera = engine::Camera::Main();
  if (!contact || !camera || !restartButtonGameCollider) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({contact->x, contact->y, 0});
  // Compares with the front collider at that point, so the touch counts just when the button
  // itself is on top.
  if (ColliderUnder({world.x, world.y}) != restartButtonGameCollider.Get()) return;
  SetState(GameStateBR::Intro);
  // The hand-back is still waiting at this point; left running, it could load its own scene over
  // the restarted game.
  StopRoutine(handBack_);
  ReloadLevel();
}

void FlappyScript::ReloadLevel() {
  // A scene reached only by its key has no name to be loaded by.
  const engine::Scene& scene = GetGameObject().GetScene();
  if (engine::SceneManager::Loader().FindByName(scene.GetName())) {
    engine::SceneManager::LoadScene(scene.GetName());
  } else {
    engine::Addressables::LoadSceneAsync(scene.Key());
  }
}

void FlappyScript::FlappyDies() {
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, ScoreManagerScript::Score);
  // Set before anything else can react, so that further contacts are turned away by the Playing
  // checks.
  SetState(GameStateBR::Dead);
  if (DeathGUI) DeathGUI->SetActive(true);
  // The handle is kept so that a restart can stop the routine during its delay.
  handBack_ = StartRoutine(HandBack());
  Play(DeathAudioClip);
}

engine::Routine FlappyScript::HandBack() {
  // The delay is the time the player has to press restart before the game moves on.
  co_await engine::WaitForSeconds{kHandBackDelay};
  engine::SceneManager::LoadSceneAsync(Shell::Scenes::kHandBack);
}

void FlappyScript::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  // A missing source or clip just means silence, so the game can run without its sounds.
  if (auto* source = GetComponent<engine::AudioSource>(); source && clip) source->PlayOneShot(clip);
}

}  // namespace Games::Flappy
