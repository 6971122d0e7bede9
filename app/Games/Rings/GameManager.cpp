/*
 * Runs a match from the first deal to the hand-back of the score. Start prepares positions and
 * waits until UIManager::firstLoad is false, then GenerateRings picks a piece that fits some dot
 * and slides its rings onto the holder, randomPoint. HandleInput drags the holder; Drop either
 * moves the rings to a dot or lets the holder carry them home. A landed ring raises finishDrop for
 * DotManager, and Update deals again once finishCheckAfterDestroy and finishMoveRandomPointBack
 * are both set. A deal that finds no fitting piece ends the match.
 */
#include "app/Games/Rings/GameManager.h"

#include <algorithm>
#include <array>

#include "app/Games/Rings/DotController.h"
#include "app/Games/Rings/DotManager.h"
#include "app/Games/Rings/RingController.h"
#include "app/Games/Rings/SoundManager.h"
#include "app/Games/Rings/UIManager.h"
#include "app/Games/Shared/ScoreManagerSG.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace Games::Rings {

namespace {

using engine::Vector2;
using engine::Vector3;

struct PieceKind {
  int kind;
  std::vector<RingType> rings;  // created in this order
};

const std::array<PieceKind, 6> kPieceKinds = {{
    {1, {RingType::BIG_RING}},
    {2, {RingType::NORMAL_RING}},
    {3, {RingType::SMALL_RING}},
    {4, {RingType::BIG_RING, RingType::NORMAL_RING}},
    {5, {RingType::BIG_RING, RingType::SMALL_RING}},
    {6, {RingType::NORMAL_RING, RingType::SMALL_RING}},
}};

constexpr float kGrabDistance = 1;
constexpr float kDropDistance = 1;
constexpr float kDropSeconds = 0.1f;
constexpr float kLift = 0.3f;

const PieceKind* FindKind(int kind) {
  const auto found = std::find_if(kPieceKinds.begin(), kPieceKinds.end(),
                                  [kind](const PieceKind& piece) { return piece.kind == kind; });
  return found == kPieceKinds.end() ? nullptr : &*found;
}

Vector2 Flat(Vector3 point) {
  return {point.x, point.y};
}

void PlaySound(std::shared_ptr<engine::AudioClip> SoundManager::*clip) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySound(sound->*clip);
}

// A straight move in world space at constant speed; ends early when the object goes.
engine::Routine Slide(engine::Ref<engine::GameObject> object, Vector2 to, float seconds) {
  if (!object) co_return;
  const Vector3 from = object->GetTransform().Position();
  const Vector3 target{to.x, to.y, from.z};
  // With seconds at 0 the loop is skipped, so nothing divides by zero and the object jumps
  // straight to the target.
  for (float elapsed = 0; elapsed < seconds;) {
    co_await engine::NextFrame{};
    if (!object) co_return;
    elapsed += engine::Time::DeltaTime();
    object->GetTransform().SetPosition(Vector3::Lerp(from, target, elapsed / seconds));
  }
  // Frame times rarely add up to seconds exactly, so the end point is set outright.
  object->GetTransform().SetPosition(target);
}

}  // namespace

void GameManager::SetGameState(GameState state) {
  if (state == gameState_) return;
  // Stored before the events go out, so a listener that asks GetGameState already gets the new
  // state.
  const GameState old = std::exchange(gameState_, state);
  GameStateChanged.Invoke(state, old);
  if (uIManager && uIManager->isPracticeMode) PracticeGameStateChanged.Invoke(state, old);
}

void GameManager::Start() {
  SetGameState(GameState::Prepare);
  engine::Time::SetTargetFrameRate(60);
  if (auto* keeper = Shared::ScoreManagerSG::Instance()) keeper->Reset();
  scoreCounter = scoreToAddNewRingColor;
  if (const engine::Camera* camera = engine::Camera::Main()) {
    theLeftPosition = Flat(camera->ViewportToWorldPoint({1, 0, 0}));
    // New rings start one unit below the viewport point (0.5, 0) and slide from there to the
    // holder.
    originalRingPostion = Flat(camera->ViewportToWorldPoint({0.5f, 0, 0})) + Vector2{0, -1};
  }
  if (randomPoint) firstRandomPointPosition = Flat(randomPoint->GetTransform().Position());
  finishMoveRandomPointBack = true;
  StartRoutine(CRStartGame(), "CRStartGame");
}

engine::Routine GameManager::CRStartGame() {
  while (UIManager::firstLoad) co_await engine::NextFrame{};
  GenerateRings();
  // Unless the very first deal already found no room.
  if (gameState_ == GameState::Prepare) SetGameState(GameState::Playing);
}

void GameManager::Update() {
  if (isPaused || gameState_ == GameState::GameOver) return;
  HandleInput();
  if (dotManager && dotManager->finishCheckAfterDestroy && finishMoveRandomPointBack) {
    // Both flags are lowered so the next deal waits for another drop and clear.
    dotManager->finishCheckAfterDestroy = false;
    finishMoveRandomPointBack = false;
    // Before the deal, so a colour just unlocked can already appear in it.
    UpdateColorNumber();
    GenerateRings();
  }
}

// Starts a drag only within one unit of the holder's home, wherever the holder is at that moment.
// While dragged, the holder rides 0.3 above the pointer, but Drop gets the bare pointer position,
// so the lift does not shift the aim.
void GameManager::HandleInput() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera || !randomPoint) return;
  const Vector2 screen = engine::Input::MousePosition();
  const Vector2 pointer = Flat(camera->ScreenToWorldPoint({screen.x, screen.y, 1}));
  if (engine::Input::GetMouseButtonDown(0) &&
      Vector2::Distance(pointer, firstRandomPointPosition) < kGrabDistance) {
    allowDrag = true;
  }
  if (!allowDrag) return;
  if (engine::Input::GetMouseButton(0)) {
    engine::Transform& holder = randomPoint->GetTransform();
    holder.SetPosition({pointer.x, pointer.y + kLift, holder.Position().z});
  }
  if (engine::Input::GetMouseButtonUp(0)) Drop(pointer);
}

// Accepts the nearest dot if it is less than one unit away and has room for every ring in the
// holder. The holder is sent home in either case, empty after a hit, with its rings after a miss.
void GameManager::Drop(Vector2 at) {
  allowDrag = false;
  DotController* dot = TheNearestDot(at);
  if (dot && Vector2::Distance(at, Flat(dot->GetTransform().Position())) < kDropDistance &&
      AllowDrop(*dot)) {
    PlaySound(&SoundManager::dropRing);
    if (dotManager) dotManager->dotIndex = dot->dotIndex;
    const Vector2 target = Flat(dot->GetTransform().Position());
    // Taken before the loop, as SetParent removes rings from the holder's children.
    const std::vector<engine::Transform*> rings = randomPoint->GetTransform().Children();
    for (engine::Transform* ring : rings) {
      ring->SetParent(&dot->GetTransform());
      StartRoutine(MoveRingToTheDot(&ring->GetGameObject(), target));
    }
  }
  StartRoutine(MoveRandomPointBack(randomPoint, firstRandomPointPosition));
}

// Raises finishDrop once per ring; a piece of two raises it twice, normally on the same frame
// because both slides take equal time.
engine::Routine GameManager::MoveRingToTheDot(engine::Ref<engine::GameObject> ring, Vector2 point) {
  co_await Slide(ring, point, kDropSeconds);
  finishDrop = true;
}

engine::Routine GameManager::MoveRandomPointBack(engine::Ref<engine::GameObject> holder,
                                                 Vector2 point) {
  co_await Slide(holder, point, kDropSeconds);
  finishMoveRandomPointBack = true;
}

DotController* GameManager::TheNearestDot(Vector2 point) const {
  if (!dotManager) return nullptr;
  DotController* nearest = nullptr;
  float best = 0;
  for (std::size_t i = 0; i < dotManager->dots.size(); ++i) {
    DotController* dot = dotManager->Dot(static_cast<int>(i));
    if (!dot) continue;
    const float distance = Vector2::Distance(point, Flat(dot->GetTransform().Position()));
    if (!nearest || distance < best) {
      nearest = dot;
      best = distance;
    }
  }
  return nearest;
}

// Needs every size in the holder to be free on the dot: big plus small is refused where a small
// ring already sits.
bool GameManager::AllowDrop(const DotController& dot) const {
  if (dot.isFullRing || !randomPoint) return false;
  for (const engine::Transform* child : randomPoint->GetTransform().Children()) {
    const auto* ring = child->GetGameObject().GetComponent<RingController>();
    if (ring && dot.HasRing(ring->ringType)) return false;
  }
  return true;
}

// Keeps each kind once, so a kind that fits five dots is no likelier to be picked than one that
// fits a single dot.
void GameManager::AddValueForList(int kind) {
  if (std::find(listCreateRings.begin(), listCreateRings.end(), kind) == listCreateRings.end()) {
    listCreateRings.push_back(kind);
  }
}

// A kind fits a dot when none of its sizes is there yet.
void GameManager::CollectFittingKinds() {
  if (!dotManager) return;
  for (std::size_t i = 0; i < dotManager->dots.size(); ++i) {
    const DotController* dot = dotManager->Dot(static_cast<int>(i));
    if (!dot) continue;
    // A dot with just a big ring admits kinds 2, 3 and 6.
    for (const PieceKind& piece : kPieceKinds) {
      if (std::none_of(piece.rings.begin(), piece.rings.end(),
                       [dot](RingType type) { return dot->HasRing(type); })) {
        AddValueForList(piece.kind);
      }
    }
    // An empty dot takes all six kinds, so the list is already complete.
    if (dot->isEmptyRing) break;
  }
}

void GameManager::GenerateRings() {
  CollectFittingKinds();
  if (listCreateRings.empty()) {
    PlaySound(&SoundManager::gameOver);
    gameOver = true;
    GameOver();
    return;
  }
  const int kind =
      listCreateRings[engine::Random::Range(0, static_cast<int>(listCreateRings.size()))];
  for (const RingType type : FindKind(kind)->rings) {
    const engine::ObjectTemplate* ring = type == RingType::BIG_RING      ? bigRing
                                         : type == RingType::NORMAL_RING ? normalRing
                                                                         : smallRing;
    StartRoutine(CreateAndMoveRing(ring));
  }
  listCreateRings.clear();
}

engine::Routine GameManager::CreateAndMoveRing(const engine::ObjectTemplate* ring) {
  finishMoveRing = false;
  if (!ring || !randomPoint) co_return;
  engine::GameObject* made = engine::Instantiate(
      *ring, {originalRingPostion.x, originalRingPostion.y, 0}, engine::Quaternion::Identity());
  // Each ring draws its own colour, so a piece of two can be mixed.
  const int index = engine::Random::Range(0, initialColorNumber);
  if (auto* controller = made->GetComponent<RingController>()) {
    const bool known = index >= 0 && index < static_cast<int>(ringColors.size());
    controller->Paint(index, known ? ringColors[index] : engine::Color::White());
  }
  const engine::Ref<engine::GameObject> moving = made;
  co_await Slide(moving, Flat(randomPoint->GetTransform().Position()), ringMovingTime);
  if (!moving || !randomPoint) co_return;
  // The player may have dragged the holder during the slide, so the ring is put at its centre
  // whatever position it reached.
  moving->GetTransform().SetParent(&randomPoint->GetTransform(), false);
  moving->GetTransform().SetLocalPosition({0, 0, 0});
  finishMoveRing = true;
}

// Adds at most one colour per deal. From 4 colours and steps of 33, a score of 34 brings the fifth
// and moves the threshold to 66; a score of 33 is not enough. The count stops one short of the
// palette size.
void GameManager::UpdateColorNumber() {
  const auto* keeper = Shared::ScoreManagerSG::Instance();
  const int score = keeper ? keeper->Score : 0;
  if (scoreCounter < score && initialColorNumber < static_cast<int>(ringColors.size()) - 1) {
    ++initialColorNumber;
    scoreCounter += scoreToAddNewRingColor;
  }
}

// Swaps the waiting piece for a new one. Its rings move to a temporary carrier, so the holder
// stays in place while the old piece slides away; the new deal starts only after that slide.
engine::Routine GameManager::ChangeRing() {
  if (!randomPoint) co_return;
  engine::Transform& holder = randomPoint->GetTransform();
  engine::GameObject* carrier = engine::GameObject::Create("Changed Piece");
  carrier->GetTransform().SetPosition(holder.Position());
  const std::vector<engine::Transform*> rings = holder.Children();
  for (engine::Transform* ring : rings) ring->SetParent(&carrier->GetTransform());
  const engine::Ref<engine::GameObject> leaving = carrier;
  const Vector2 from = Flat(holder.Position());
  co_await Slide(leaving, from + Vector2{theLeftPosition.x + 1, 0}, ringMovingTime);
  GenerateRings();
  if (leaving) engine::Destroy(leaving.Get());
}

void GameManager::GameOver() {
  if (gameState_ == GameState::GameOver) return;
  SetGameState(GameState::GameOver);
  const auto* keeper = Shared::ScoreManagerSG::Instance();
  // Written before the scene changes; without a score keeper it is 0.
  engine::Prefs::SetInt(Shell::Keys::kPreviousGameScore, keeper ? keeper->Score : 0);
  engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
}

}  // namespace Games::Rings
