#pragma once

#include <map>
#include <optional>
#include <string>

#include "app/Kivora/GameData/KV_GameOverCondition.h"
#include "app/Kivora/GameData/KV_GameResult.h"
#include "app/Kivora/GameData/ScoreData.h"
#include "app/Support/Extensions/Vantor_GenericSingleton.h"
#include "app/Support/GameSession/FruitSliceSessionData.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/routines/Routine.h"

namespace Support::GameSession {
class Vantor_GameSession;
}

namespace Kivora::Managers {

// The referee of the knife-and-fruit game: reads the tuning, runs the fruit sets, counts score,
// combo, lives and time, handles pausing and the pause quota, ends the game and announces all
// of it through its static events.
class KV_GameManager : public Support::Extensions::Vantor_GenericSingleton<KV_GameManager> {
 public:
  using Level = GameData::FruitSliceSessionData::Level;
  using Condition = GameData::KV_GameOverCondition;

  static inline engine::Event<> OnConfigDownloaded;
  static inline engine::Event<bool, int> OnGameDataLoaded;
  static inline engine::Event<const std::optional<Level>&> OnShowFruitSet;
  static inline engine::Event<> OnReadyKnife;
  static inline engine::Event<int, engine::Vector2> OnDisplayEarnedScore;
  static inline engine::Event<int> OnUpdateScore;
  static inline engine::Event<engine::Color> OnFillBlender;
  static inline engine::Event<> OnFruitSetCleared;
  static inline engine::Event<int, int, engine::Vector2> OnDisplayJuiceBonus;
  static inline engine::Event<int> OnLifeUpdate;
  static inline engine::Event<int, bool> OnUpdateGameTimer;
  static inline engine::Event<bool> OnGamePaused;
  static inline engine::Event<int> OnPauseTimer;
  static inline engine::Event<bool> OnAppFocus;
  static inline engine::Event<Condition, const std::string&> OnGameOver;
  static inline engine::Event<> OnGameRestarts;

  static constexpr const char* kCountDownRoutine = "GameCountDownTimer";

  bool IsGamePaused = false;
  bool IsGameOver = false;
  bool IsGameStarted = false;
  engine::Vector2 BlenderPos;
  GameData::FruitSliceSessionData SessionData;

  GameData::ScoreData& ScoreData() { return _scoreData; }
  int Lives() const { return _lives; }
  int CurrentLevel() const { return _level; }
  int GameplayTime() const { return _gameplayTime; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;

  void GetSessionInfo();
  engine::Routine StartGame();
  void StartGamePlay();
  void ShowFruitSet(bool delayedKnife);
  void SetGameTimerState(bool isActive);
  engine::Routine GameCountDownTimer();
  void AddScore(engine::Vector2 position, const std::string& knifeName);
  // The knife of that name left the play area; a knife that cut nothing since its throw costs
  // a life, whatever other knives did meanwhile.
  void KnifeOutOfBounds(const std::string& knifeName);
  void SetFruitCount(int totalFruits);
  void FruitSetCleared();
  void DisplayJuiceBonus();
  void FillBlender(engine::Color color);
  void Pause(bool isPause);
  void SetPause(bool isPause);
  void StartPauseCountdown();
  void StopPauseCountdown();
  void SetGameOver(Condition gameOverCondition, const std::string& message);
  void GameOver();
  void GameOverOnGameTimerMaxed();
  void GameOverOnPauseTimerMaxed();
  void GameQuit();
  void RestartGame();
  // The result record of the game; nothing sends it anywhere.
  GameData::KV_GameResult SubmitResultToPlatformSDK(
      const GameData::FruitSliceSessionData& fmSession, Condition gameOverCondition);

  // Written by the level manager for every set shown.
  int _totalFruit = 0;
  int _cutFruits = 0;

 private:
  void ReadyKnifeAndTimer();
  void EndGame(Condition condition, const std::string& message);
  // The entry for the current set: the configured sets start over after the last one.
  std::optional<Level> CurrentSet() const;
  static Support::GameSession::Vantor_GameSession& Session();

  GameData::ScoreData _scoreData;
  int _deltaScore = 0;
  int _juiceScore = 0;
  int _level = 0;
  int _comboCount = 0;
  int _lives = 0;
  std::string _previousKnife;
  // Fruits cut by each knife in flight since its throw.
  std::map<std::string, int, std::less<>> _knifeCuts;
  bool _onStartup = true;
  engine::RoutineHandle _pauseRoutine;
  engine::RoutineHandle _resumeRoutine;
  int _gameplayTime = 0;
  engine::EventToken _onPause;
};

}  // namespace Kivora::Managers
