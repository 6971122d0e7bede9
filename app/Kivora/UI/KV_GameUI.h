/*
 * Declares the behaviour behind the match screen. Its public refs and the game-over panel are the
 * widgets it writes to, and its public methods are the updates that can be made to them. The
 * private tokens stand for its event subscriptions, and the one flag is state of its own that
 * outlasts a single call.
 */
#pragma once

#include <string>
#include <vector>

#include "app/Kivora/GameData/KV_GameOverCondition.h"
#include "app/Kivora/UI/GameOverPanel.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Kivora::UI {

// The game screen: score, lives, countdown, floating point and bonus texts and the miss
// effect; at game over the game-over panel and the hand-back of the shown score.
class KV_GameUI : public engine::Behaviour {
 public:
  engine::Ref<engine::Camera> _mainCamera;
  engine::Ref<engine::GameObject> _fruitImage;
  engine::Ref<engine::Text> _scoreText;
  engine::Ref<engine::Image> _knifeMissSplash;
  engine::Ref<engine::GameObject> _cross;
  engine::Ref<engine::Text> _chanceText;
  engine::Ref<engine::Text> _juiceScoreText;
  engine::Ref<engine::Text> _juiceBonusTimeText;
  // A list, so that several earned scores can be on screen at once; GetFreeEarnedScoreText picks
  // from it.
  std::vector<engine::Ref<engine::Text>> _earnedScoreTexts;
  GameOverPanel _gameOverUi;
  engine::Ref<engine::GameObject> _bgImage;
  engine::Ref<engine::Text> _gameTimerText;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void GameDataLoaded(bool isTimedGameplay, int lives);
  void UpdateScore(int score);
  void DisplayEarnedScore(int score, engine::Vector2 position);
  // Hands back a raw pointer, so a caller has to allow for null.
  engine::Text* GetFreeEarnedScoreText() const;
  void DisplayJuiceBonus(int bonusScore, int bonusTime, engine::Vector2 position);
  // Takes the text by reference, so the caller must have checked its ref first.
  void ShowJuiceBonusText(engine::Text& juiceBonusText, const std::string& text,
                          engine::Vector2 startPosition, float delay);
  void LooseLife(int lives);
  void GameOver(GameData::KV_GameOverCondition gameOverCondition, const std::string& message);
  void UpdateGameTime(int timeInSec, bool isBonusUpdate);
  void OnRestartClicked();
  void ViewCorrection();

 private:
  engine::Vector3 OnScreen(engine::Vector2 world) const;

  bool _handedBack = false;
  // Each token is needed again to remove its own handler.
  engine::EventToken _onGameDataLoaded, _onUpdateScore, _onDisplayEarnedScore,
      _onDisplayJuiceBonus, _onLifeUpdate, _onGameOver, _onUpdateGameTimer;
};

}  // namespace Kivora::UI
