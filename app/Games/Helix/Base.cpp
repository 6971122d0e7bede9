/*
 * Awake puts on the stored skin, builds the tower from the top down and wires the menu buttons.
 * The layers are children of this object, so turning it turns them all together. In each frame
 * UpdateInput turns the pointer's movement into an angle and a fling speed; Update then slows the
 * fling, adds it and writes the angle. The level number and the init flag live in an engine
 * subsystem because this object goes away with its scene.
 */
#include "app/Games/Helix/Base.h"

#include <cmath>
#include <numeric>

#include "app/Games/Helix/Constant.h"
#include "app/Games/Helix/HelixRun.h"
#include "app/Games/Helix/MainCamera.h"
#include "app/Games/Helix/PositionConstraint.h"
#include "app/Games/Helix/mc.h"
#include "app/Shell/PrefKeys.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics3d/Physics.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace Games::Helix {

namespace {

struct TowerState {
  int currentLevel = 0;
  bool IsGameInit = false;
};

TowerState& Shared() {
  return engine::Engine::Current().Subsystem<TowerState>();
}

// +1 or -1 with equal odds.
float RandomSign() {
  return engine::Random::Range(-5, 5) >= 0 ? 1.0f : -1.0f;
}

// A turn of from..to degrees either way; the sign is drawn first.
float RandomTurn(int from, int to) {
  const float sign = RandomSign();
  return sign * static_cast<float>(engine::Random::Range(from, to + 1));
}

// Draws from the templates at index from onwards, or null for an empty list. The start is held to
// the last index, so a list of one still yields its only template when from is 1.
const engine::ObjectTemplate* Pick(const std::vector<const engine::ObjectTemplate*>& models,
                                   int from = 0) {
  if (models.empty()) return nullptr;
  const int count = static_cast<int>(models.size());
  return models[static_cast<std::size_t>(engine::Random::Range(std::min(from, count - 1), count))];
}

// A level beyond the configured list gives an empty band. The division drops the remainder: 10
// layers with divisor 3 become 3.
int BandSize(const std::vector<int>& counts, int level, int divisor) {
  return level < static_cast<int>(counts.size()) ? counts[static_cast<std::size_t>(level)] / divisor
                                                 : 0;
}

void BindTo(const engine::Ref<engine::GameObject>& object, void (mc::*operation)()) {
  auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  // The ball is looked up at the click, not now, because a skin change can have replaced it by
  // then.
  button->onClick.Add([operation] {
    if (mc* ball = mc::Instance()) (ball->*operation)();
  });
}

void Follow(const engine::Ref<engine::GameObject>& follower, engine::Transform& target) {
  auto* constraint = follower ? follower->GetComponent<PositionConstraint>() : nullptr;
  if (constraint) constraint->SetSource(0, {&target, 1});
}

}  // namespace

int& Base::currentLevel() {
  return Shared().currentLevel;
}

bool& Base::IsGameInit() {
  return Shared().IsGameInit;
}

void Base::Awake() {
  // A new match (entered from the portal) counts only what it scores itself.
  if (!HelixRun::EnteredFromOwnScene()) {
    engine::Prefs::SetInt(Shell::Keys::Helix::kCurrentScore, 0);
  }
  // This has to come first: it sets Ball, which SetBALL passes on below, and activates the chosen
  // ball before CreateLevel asks it for the game variant.
  GetBallType();
  IsGameInit() = true;
  engine::Time::SetTargetFrameRate(60);
  speedHistory.clear();
  platforms.clear();
  CreateLevel();
  mc::SetBALL(Ball);
  BindTo(RestartBtn, &mc::Restart);
  BindTo(ResumeGameBtn, &mc::Resume);
  engine::Physics::SetGravity(GetGameObject().GetScene(), {0, -120, 0});
}

void Base::CreateLevel() {
  constructAngle = -20;
  int level = engine::Prefs::GetInt(Shell::Keys::Helix::kCurrentLevel);
  // Only the level in use wraps to 1; the stored number stays as it is.
  if (level >= 1000) level = 1;
  currentLevel() = level;
  const mc* ball = mc::Instance();
  const int divisor = ball && ball->gameId == GAME_SHORT ? 3 : 1;
  const int begin = BandSize(beginCountConfig, level, divisor);
  const int easy = level >= 2 ? BandSize(easyCountConfig, level, divisor) : 0;
  const int mid = level >= 4 ? BandSize(midCountConfig, level, divisor) : 0;
  const int hard = level >= 6 ? BandSize(hardCountConfig, level, divisor) : 0;
  allPlatformNum = begin + easy + mid + hard;
  if (beginModels.empty() || !finish) return;
  // The extra pass, at i equal to allPlatformNum, places the finish. With 2 begin and 3 easy
  // layers, 0 to 1 are begin, 2 to 4 easy and 5 the finish, at height -75 when starting from 0.
  for (int i = 0; i <= allPlatformNum; ++i) {
    if (i < begin) {
      // The first layer is always the front template at the fixed starting angle; later begin
      // layers avoid that template if there is another.
      AddLayer(i == 0 ? beginModels.front() : Pick(beginModels, 1));
      constructAngle += RandomTurn(20, 59);
      currentYOffset -= 15;
    } else if (i < begin + easy) {
      AddLayer(Pick(easyModels));
      constructAngle += RandomTurn(60, 79);
      currentYOffset -= 15;
    } else if (i < begin + easy + mid) {
      // From here on the turn comes before the layer, while the bands above turn after it. The
      // first layer after an easy band is therefore turned twice against the one above.
      constructAngle += RandomTurn(80, 119);
      AddLayer(Pick(midModels));
      currentYOffset -= 17.5f;
    } else if (i < allPlatformNum) {
      constructAngle += RandomTurn(90, 179);
      AddLayer(Pick(hardModels));
      currentYOffset -= 18;
    } else {
      constructAngle += RandomTurn(90, 179);
      AddLayer(finish);
    }
  }
  PlaceMainBranch();
}

void Base::AddLayer(const engine::ObjectTemplate* model) {
  // A band without templates is a scene error; its layers are left out.
  if (!model) return;
  engine::GameObject* layer =
      engine::Instantiate(*model, {0, currentYOffset, 0},
                          engine::Quaternion::Euler(0, constructAngle, 0), &GetTransform());
  platforms.emplace_back(layer);
}

void Base::PlaceMainBranch() {
  if (!mainBranch) return;
  // At an offset of -300 the centre is -105 and the vertical scale 195. A mesh reaching one unit
  // either way from its centre then spans 90 down to -300, the height of the last layer.
  mainBranch->GetTransform().SetPosition({0, currentYOffset * 0.5f + 45, 0});
  mainBranch->GetTransform().SetLocalScale({9.9f, (90 - currentYOffset) * 0.5f, 9.9f});
}

void Base::Update() {
  const mc* ball = mc::Instance();
  if (!ball || !ball->isActive) return;
  UpdateInput();
  const float dt = engine::Time::DeltaTime();
  // Takes off a share of the speed in each frame, about a twelfth at 60 frames a second, so a
  // fling dies away smoothly.
  currentAngleSpeed = engine::Mathf::Lerp(currentAngleSpeed, 0, dt * 5);
  currentAngle += currentAngleSpeed * dt;
  GetTransform().SetLocalEulerAngles({0, currentAngle, 0});
}

void Base::UpdateInput() {
  const engine::Vector2 pointer = engine::Input::MousePosition();
  const float dx = pointer.x - startPosition.x;
  // Limits one frame's movement, in pixels. On a screen 1080 wide, 60 pixels turn the tower by at
  // most 60 / 1080 * 400, about 22 degrees.
  const float moved = engine::Mathf::Clamp(std::abs(dx), 0.0f, maxRotateSpeed);
  const auto width = static_cast<float>(engine::Screen::Width());
  const float sign = engine::Mathf::Sign(dx);
  const mc* ball = mc::Instance();
  if (!ball || !ball->isGameStarted) return;
  if (engine::Input::GetMouseButtonDown(0)) {
    // The press only starts a drag: the pointer may land far from where it last was.
    speedHistory.clear();
    currentAngleSpeed = 0;
  } else if (engine::Input::GetMouseButton(0)) {
    currentAngleSpeed = 0;
    const float fraction = moved / width;
    // A movement below the threshold still turns the tower further down, but counts as rest for
    // the fling.
    speedHistory.push_back(fraction > minSwipeDistX ? -(fraction * sign * rotateSpeed) : 0.0f);
    // Dropping the oldest entry at five leaves the last four frames of the drag.
    if (speedHistory.size() == 5) speedHistory.erase(speedHistory.begin());
    currentAngle -= fraction * sign * rotateSpeed;
  } else if (engine::Input::GetMouseButtonUp(0)) {
    // A pointer at rest in the frame of the release gives no fling; the speed stays at the 0 set
    // while dragging.
    if (!(moved > minSwipeDistX)) return;
    // Four frames of 2 degrees each add up to 8 and start a fling of 48 degrees per second.
    currentAngleSpeed = 6 * std::accumulate(speedHistory.begin(), speedHistory.end(), 0.0f);
  }
  // Kept for the next frame, so dx is the movement since the last call that got this far.
  startPosition = pointer;
}

void Base::Revive(int index) {
  currentAngle = 0;
  if (!reviveBlock || index < 0 || index >= static_cast<int>(platforms.size())) return;
  const float height = platforms[static_cast<std::size_t>(index)]->GetTransform().Position().y;
  engine::GameObject* block = engine::Instantiate(
      *reviveBlock, {0, height, 0}, engine::Quaternion::Euler(0, 50, 0), &GetTransform());
  // The block takes the place of the layer at index, at the same height, and that layer and those
  // below it move up one index.
  platforms.insert(platforms.begin() + index, block);
}

void Base::Pause() {
  if (restartMenu) {
    restartMenu->SetActive(true);
    // Over whatever else shows, such as "Level N passed".
    restartMenu->GetTransform().SetAsLastSibling();
  }
  // Time stops even when no menu is set.
  engine::Time::SetTimeScale(0);
}

// Applies the stored skin to the scene. A number outside either list changes nothing, so the ball
// already showing stays.
void Base::GetBallType() {
  const int skin = Constant::GetBallType();
  if (skin < 0 || skin >= static_cast<int>(StartBallObjects.size()) ||
      skin >= static_cast<int>(EndBallObjects.size())) {
    return;
  }
  // The others go off before the chosen one comes on, so that a search for the active ball finds
  // just one.
  for (int i = 0; i < static_cast<int>(StartBallObjects.size()); ++i) {
    if (i != skin && StartBallObjects[static_cast<std::size_t>(i)]) {
      StartBallObjects[static_cast<std::size_t>(i)]->SetActive(false);
    }
  }
  const engine::Ref<engine::GameObject>& shown = StartBallObjects[static_cast<std::size_t>(skin)];
  if (!shown) return;
  shown->SetActive(true);
  Ball = EndBallObjects[static_cast<std::size_t>(skin)];
  if (auto* camera = mainCamera ? mainCamera->GetComponent<MainCamera>() : nullptr) {
    camera->ball = shown;
  }
  Follow(positionConstraint, shown->GetTransform());
  Follow(FailParticle, shown->GetTransform());
}

}  // namespace Games::Helix
