/*
 * Reacts to the events of KV_GameManager: a new set swaps the active fruit holder, a cut colours
 * the blender, a cleared set starts the juice cup routine, and the end of the game stops
 * everything. The holder in use is known only by _currentFruitHolderIndex, which CurrentHolder
 * turns into a pointer or null. ShowFruitsSet also writes the fruit counts back into the manager,
 * which decides from them when a set is cleared.
 */
#include "app/Kivora/Gameplay/KV_LevelManager.h"

#include <algorithm>
#include <array>

#include "app/Kivora/Gameplay/KV_Fruit.h"
#include "app/Kivora/Gameplay/KV_FruitHolder.h"
#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Kivora::Gameplay {
namespace {

using Managers::KV_AudioManager;
using Managers::KV_GameManager;

// The place of a name here is the index of its holder in _fruitHolders, so both lists must keep
// the same order: "Bat" is 4 and needs the fifth holder.
constexpr std::array<std::string_view, 9> kShapes{
    "Circle", "Square", "Rectangle", "Triangle", "Bat", "HourGlass", "XMark", "Star", "Arrow"};
constexpr engine::Color kJuiceYellow{1, 235.0f / 255, 4.0f / 255, 1};

}  // namespace

void KV_LevelManager::OnEnable() {
  _onShowFruitSet = KV_GameManager::OnShowFruitSet.Add(
      [this](const std::optional<Level>& level) { ShowFruitsSet(level); });
  _onFillBlender = KV_GameManager::OnFillBlender.Add([this](engine::Color c) { FillBlender(c); });
  _onFruitSetCleared = KV_GameManager::OnFruitSetCleared.Add([this] { FruitSetCleared(); });
  _onGameOver = KV_GameManager::OnGameOver.Add(
      [this](GameData::KV_GameOverCondition condition, const std::string& message) {
        GameOver(condition, message);
      });
}

// The handlers capture this object, so each token is given back before the object can be called
// while disabled.
void KV_LevelManager::OnDisable() {
  KV_GameManager::OnShowFruitSet.Remove(_onShowFruitSet);
  KV_GameManager::OnFillBlender.Remove(_onFillBlender);
  KV_GameManager::OnFruitSetCleared.Remove(_onFruitSetCleared);
  KV_GameManager::OnGameOver.Remove(_onGameOver);
}

void KV_LevelManager::Start() { StartRoutine(WarmUp()); }

// Every fruit is cut once, silently, so that the first real cut finds everything made.
engine::Routine KV_LevelManager::WarmUp() {
  KV_AudioManager::MuteAudio(true);
  _blender.Initialize();
  for (const auto& fruit : _fruits) {
    if (!fruit) continue;
    fruit->GetGameObject().SetActive(true);
    fruit->Split();
  }
  // The cut fruits stay active for a moment before they are switched off, and the sound returns
  // only after a second wait, once they are gone.
  co_await engine::WaitForSeconds{0.01f};
  for (const auto& fruit : _fruits) {
    if (fruit) fruit->GetGameObject().SetActive(false);
  }
  co_await engine::WaitForSeconds{0.1f};
  KV_AudioManager::MuteAudio(false);
}

// Null for an index outside the list as well as for an empty entry, so callers need a single test.
KV_FruitHolder* KV_LevelManager::CurrentHolder() const {
  if (_currentFruitHolderIndex < 0 ||
      _currentFruitHolderIndex >= static_cast<int>(_fruitHolders.size()))
    return nullptr;
  return _fruitHolders[_currentFruitHolderIndex].Get();
}

void KV_LevelManager::ShowFruitsSet(const std::optional<Level>& rotationData) {
  // The old holder goes first, while the index still points to it. "Random" is not in kShapes, so
  // a set without data falls through to the random choice.
  if (KV_FruitHolder* current = CurrentHolder()) current->Deactivate();
  _currentFruitHolderIndex = GetFruitHolderIndex(rotationData ? rotationData->Shape : "Random");
  KV_GameManager& manager = *KV_GameManager::Instance();
  KV_FruitHolder* holder = CurrentHolder();
  // Also reached when a known shape has no holder: "Arrow" gives 8, which is out of range with
  // only five holders.
  if (!holder) {
    engine::Log::Error("KV_LevelManager: no fruit holder to show the set on");
    manager.SetFruitCount(0);
    return;
  }
  holder->Activate(_fruits, rotationData);
  // A holder with more slots than the pool has fruits can only ever show the pool.
  manager._totalFruit = std::min(holder->ChildCount, static_cast<int>(_fruits.size()));
  manager._cutFruits = 0;
}

int KV_LevelManager::GetFruitHolderIndex(std::string_view shape) const {
  const auto known = std::find(kShapes.begin(), kShapes.end(), shape);
  if (known != kShapes.end()) return static_cast<int>(known - kShapes.begin());
  return engine::Random::Range(0, static_cast<int>(_fruitHolders.size()));
}

// A point 0.95 above the blender's own position; the manager keeps it as the place where the juice
// bonus is shown.
engine::Vector2 KV_LevelManager::GetBlenderPosition() const {
  return {_blender.Position.x, _blender.Position.y + 0.95f};
}

void KV_LevelManager::FillBlender(engine::Color color) { _blender.Fill(color); }

void KV_LevelManager::FruitSetCleared() {
  if (KV_FruitHolder* current = CurrentHolder()) current->Deactivate();
  StartRoutine(ShowJuiceCup());
}

engine::Routine KV_LevelManager::ShowJuiceCup() {
  co_await engine::WaitForSeconds{1};
  KV_AudioManager::Instance()->Play("JuiceCreate");
  _blender.Clear();
  _blender.PlayJuiceParticle(kJuiceYellow);
  _blender.Punch({-0.15f, 0.15f, 0}, 0.35f, 10);
  if (!_juiceCup) co_return;
  // Off and then on, so that a cup still active from the last set is enabled afresh.
  _juiceCup->SetActive(false);
  _juiceCup->SetActive(true);
  co_await engine::WaitForSeconds{1};
  // The tween ends after this routine has finished, so its callback holds a reference of its own
  // and tests it before use.
  const engine::Ref<engine::GameObject> cup = _juiceCup;
  engine::DOMoveX(cup->GetTransform(), 4, 0.5f).OnComplete([cup] {
    if (cup) cup->SetActive(false);
  });
}

void KV_LevelManager::GameOver(GameData::KV_GameOverCondition, const std::string&) {
  // Ends a juice cup sequence still waiting, which would otherwise play after the game is over.
  StopAllRoutines();
  if (KV_FruitHolder* current = CurrentHolder()) current->Deactivate();
}

}  // namespace Kivora::Gameplay
