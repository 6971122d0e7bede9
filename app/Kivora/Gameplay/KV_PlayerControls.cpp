/*
 * Links the tap, the knife pool and the game events. OnReadyKnife makes SetKnifeToShoot choose a
 * free knife, Update waits for a tap while _isKnifeReady is set, and ShootKnife throws the chosen
 * knife and clears the flag. The next throw then needs another OnReadyKnife from the manager.
 */
#include "app/Kivora/Gameplay/KV_PlayerControls.h"

#include "app/Kivora/Gameplay/KV_Knife.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace Kivora::Gameplay {

using Managers::KV_GameManager;

void KV_PlayerControls::OnEnable() {
  _onReadyKnife = KV_GameManager::OnReadyKnife.Add([this] { SetKnifeToShoot(); });
  _onFruitSetCleared = KV_GameManager::OnFruitSetCleared.Add([this] { FruitSetCleared(); });
  _onGameOver = KV_GameManager::OnGameOver.Add(
      [this](GameData::KV_GameOverCondition condition, const std::string& message) {
        GameOver(condition, message);
      });
}

void KV_PlayerControls::OnDisable() {
  KV_GameManager::OnReadyKnife.Remove(_onReadyKnife);
  KV_GameManager::OnFruitSetCleared.Remove(_onFruitSetCleared);
  KV_GameManager::OnGameOver.Remove(_onGameOver);
}

// The mouse is asked first; without a press, the first touch that began this frame decides alone.
// On a screen 1000 high, a tap at y 899 counts and one at 900 does not.
bool KV_PlayerControls::TappedInZone() {
  engine::Vector2 pointer;
  if (engine::Input::GetMouseButtonDown(0)) {
    pointer = engine::Input::MousePosition();
  } else {
    bool began = false;
    for (const engine::Touch& touch : engine::Input::State().Touches()) {
      if (touch.phase != engine::TouchPhase::Began) continue;
      pointer = touch.position;
      began = true;
      break;
    }
    if (!began) return false;
  }
  return pointer.y < kTapZone * static_cast<float>(engine::Screen::Height());
}

void KV_PlayerControls::Update() {
  if (!_isKnifeReady || KV_GameManager::Instance()->IsGamePaused) return;
  if (TappedInZone()) ShootKnife();
}

KV_Knife* KV_PlayerControls::CurrentKnife() const {
  if (_currentKnifeIndex >= static_cast<int>(_knives.size())) return nullptr;
  return _knives[_currentKnifeIndex].Get();
}

void KV_PlayerControls::ShootKnife() {
  if (KV_Knife* knife = CurrentKnife()) knife->Shoot(kThrowForce, kThrowTorque);
  _isKnifeReady = false;
}

void KV_PlayerControls::SetKnifeToShoot() {
  // The manager can ask again while a knife is still waiting, for instance after each cut of one
  // throw; the extra requests end here.
  if (_isKnifeReady) return;
  for (std::size_t i = 0; i < _knives.size(); ++i) {
    if (!_knives[i] || !_knives[i]->IsFree) continue;
    _currentKnifeIndex = static_cast<int>(i);
    _knives[i]->Ready();
    break;
  }
  _isKnifeReady = true;
}

void KV_PlayerControls::FruitSetCleared() {
  // Without this the hidden knife would still count as ready, and the request for the next set
  // would be ignored.
  _isKnifeReady = false;
  for (const auto& knife : _knives) {
    // Knives in flight are pulled back too. The one that has just left the screen hides itself
    // once more afterwards, which changes nothing.
    if (knife) knife->Hide();
  }
}

void KV_PlayerControls::GameOver(GameData::KV_GameOverCondition, const std::string&) {
  StopAllRoutines();
  _isKnifeReady = false;
  for (const auto& knife : _knives) {
    if (knife) knife->GetGameObject().SetActive(false);
  }
}

}  // namespace Kivora::Gameplay
