/*
 * Runs the rules of the game and tells the other classes about them through events. GetSessionInfo
 * loads the tuning and starts StartGame, which shows the first set and readies a knife. From there
 * the knives drive it: AddScore counts cuts, and KnifeOutOfBounds takes a life, clears the set or
 * does neither. Lives, play time and pause time each end the game through SetGameOver and EndGame.
 * IsGameOver is the shared flag that delayed calls test, since they can arrive after the end.
 */
#include "app/Kivora/Managers/KV_GameManager.h"

#include <algorithm>
#include <cmath>

#include "app/Kivora/GameData/SessionDataJson.h"
#include "app/Kivora/Gameplay/KV_LevelManager.h"
#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/UI/SDK_PausePanel.h"
#include "app/Support/Extensions/Vantor_DelegatesExtensions.h"
#include "app/Support/GameSession/Vantor_GameSession.h"
#include "app/Support/UIHelperScripts/Vantor_UISceneLoader.h"
#include "engine/routines/Waits.h"
#include "engine/time/Time.h"

namespace Kivora::Managers {
namespace {

using Support::Extensions::Vantor_DelegatesExtensions;

template <typename Event, typename... Args>
void Raise(Event& event, Args&&... args) {
  Vantor_DelegatesExtensions::SafeInvoke(event, std::forward<Args>(args)...);
}

constexpr const char* kMusic = "BGMusic2";
// The default text form of the configured sets: their type's name.
constexpr const char* kLevelDataText = "Kivora.GameData.FruitSliceSessionData+Level[]";

}  // namespace

Support::GameSession::Vantor_GameSession& KV_GameManager::Session() {
  return Support::GameSession::Vantor_GameSession::Instance();
}

// The pause panel reaches Pause, which only sets the flag; the pause countdown and the session
// calls belong to SetPause.
void KV_GameManager::OnEnable() {
  _onPause = UI::SDK_PausePanel::OnPause.Add([this](bool isPause) { Pause(isPause); });
}

void KV_GameManager::OnDisable() { UI::SDK_PausePanel::OnPause.Remove(_onPause); }

void KV_GameManager::Start() { GetSessionInfo(); }

void KV_GameManager::GetSessionInfo() {
  try {
    SessionData = Session().GetSessionData<GameData::FruitSliceSessionData>();
  } catch (const std::exception& error) {
    // Without tuning there is no game to play: end it at once, so the match still hands back.
    engine::Log::Error("Knife game: the session data could not be read: {}", error.what());
    _onStartup = false;
    IsGameStarted = false;
    IsGameOver = true;
    // Condition::None raises OnGameOver directly. It does not pass through EndGame, which would
    // return at once because IsGameOver is already set.
    SetGameOver(Condition::None, "Game data could not be read");
    return;
  }
  engine::Log::Info("Session ID: " + SessionData.SessionId);
  _scoreData.SessionID = SessionData.SessionId;
  _scoreData.SessionData = GameData::SessionDataJson(SessionData);
  if (SessionData.LevelData.empty())
    engine::Log::Error("Knife game: the session data has no fruit sets; random sets are played");
  // From here on OnApplicationFocus may pause the game; until now it only passed the focus change
  // on.
  _onStartup = false;
  Raise(OnConfigDownloaded);
  StartRoutine(StartGame());
}

engine::Routine KV_GameManager::StartGame() {
  _level = 1;
  _lives = SessionData.Lives;
  _deltaScore = SessionData.ScoreValue;
  _juiceScore = SessionData.JuiceScore;
  if (SessionData.IsTimedGameplay) _gameplayTime = SessionData.MaxTime;
  Raise(OnGameDataLoaded, SessionData.IsTimedGameplay, SessionData.Lives);
  // The warm-up in KV_LevelManager takes about 0.11 seconds and ends by switching the fruits off,
  // so a set shown during it would vanish.
  co_await engine::WaitForSeconds{1};
  if (auto* level = GetComponent<Gameplay::KV_LevelManager>()) BlenderPos = level->GetBlenderPosition();
  ShowFruitSet(false);
  KV_AudioManager::Instance()->Play(kMusic);
}

void KV_GameManager::StartGamePlay() { StartRoutine(StartGame()); }

std::optional<KV_GameManager::Level> KV_GameManager::CurrentSet() const {
  const auto& sets = SessionData.LevelData;
  if (sets.empty()) return std::nullopt;
  // Levels count from 1 and the sets repeat: with three sets, level 3 uses index 2 and level 4
  // uses index 0 again.
  return sets[static_cast<std::size_t>(_level - 1) % sets.size()];
}

void KV_GameManager::ShowFruitSet(bool delayedKnife) {
  if (IsGameOver) return;
  // Raised before any knife is readied, because the handler sets _totalFruit and resets
  // _cutFruits, which AddScore compares from the first cut on.
  Raise(OnShowFruitSet, CurrentSet());
  if (!delayedKnife) {
    ReadyKnifeAndTimer();
    return;
  }
  Vantor_DelegatesExtensions::InvokeAfter(*this, [this] { ReadyKnifeAndTimer(); }, 0.6f, {}, 0.1f);
}

void KV_GameManager::ReadyKnifeAndTimer() {
  // Tested again, because the delayed call comes 0.6 seconds later and the game may have ended in
  // between.
  if (IsGameOver) return;
  Raise(OnReadyKnife);
  SetGameTimerState(true);
}

void KV_GameManager::SetGameTimerState(bool isActive) {
  // One countdown at a time, whoever asks to start it.
  StopRoutine(kCountDownRoutine);
  if (SessionData.IsTimedGameplay && isActive) StartRoutine(GameCountDownTimer(), kCountDownRoutine);
}

// Reports the time, waits a second, then takes one off: from 3 it reports 3, 2 and 1 and ends the
// game on the next pass. Stopping it during the wait leaves that second uncharged, and a new
// countdown first reports the time that is left.
engine::Routine KV_GameManager::GameCountDownTimer() {
  while (true) {
    if (_gameplayTime <= 0) {
      SetGameOver(Condition::PlayTimeExceeds, "");
      co_return;
    }
    if (IsGameOver) co_return;
    Raise(OnUpdateGameTimer, _gameplayTime, false);
    co_await engine::WaitForSeconds{1};
    --_gameplayTime;
  }
}

void KV_GameManager::AddScore(engine::Vector2 position, const std::string& knifeName) {
  // The n-th fruit of one throw scores n times the points, even while another knife flies.
  _comboCount = ++_knifeCuts[knifeName];
  _previousKnife = knifeName;
  // With 10 points a fruit, three cuts in one throw earn 10, 20 and 30, so 60 in all.
  const int points = _comboCount * _deltaScore;
  _scoreData.PlayerScore += points;
  ++_cutFruits;
  // The count already includes this fruit, so the last one of a set readies no knife; the next
  // knife comes with the next set.
  if (_cutFruits < _totalFruit) Raise(OnReadyKnife);
  Raise(OnDisplayEarnedScore, points, position);
  Raise(OnUpdateScore, _scoreData.PlayerScore);
}

void KV_GameManager::KnifeOutOfBounds(const std::string& knifeName) {
  const auto cuts = _knifeCuts.find(knifeName);
  const bool missed = cuts == _knifeCuts.end() || cuts->second == 0;
  // Forgetting the knife's cuts lets its next throw start at single points again.
  if (cuts != _knifeCuts.end()) _knifeCuts.erase(cuts);
  if (missed) {
    --_lives;
    Raise(OnLifeUpdate, _lives);
    // At or below none: a configuration starting without lives must still end.
    if (_lives > 0)
      Raise(OnReadyKnife);
    else
      SetGameOver(Condition::OutOfLives, "");
  } else if (_totalFruit == _cutFruits) {
    FruitSetCleared();
  }
  _comboCount = 0;
}

void KV_GameManager::SetFruitCount(int totalFruits) {
  _totalFruit = totalFruits;
  _cutFruits = 0;
}

// The level moves on first, so the delayed ShowFruitSet reads the next set. Counted from here, the
// bonus comes at 0.85 seconds, the new fruits at 1.0 and the knife about 0.6 later. The countdown
// is stopped until that knife is ready, so the break costs no play time.
void KV_GameManager::FruitSetCleared() {
  ++_level;
  Raise(OnFruitSetCleared);
  SetGameTimerState(false);
  Vantor_DelegatesExtensions::InvokeAfter(*this, [this] { ShowFruitSet(true); }, 1.0f, {}, 0.1f);
  Vantor_DelegatesExtensions::InvokeAfter(*this, [this] { DisplayJuiceBonus(); }, 0.85f, {}, 0.1f);
}

void KV_GameManager::DisplayJuiceBonus() {
  // Stays 0 in an untimed game, where the bonus is points alone.
  int bonusSeconds = 0;
  if (SessionData.IsTimedGameplay) {
    bonusSeconds = SessionData.TimeBonus;
    _gameplayTime += SessionData.TimeBonus;
    Raise(OnUpdateGameTimer, _gameplayTime, true);
  }
  Raise(OnDisplayJuiceBonus, _juiceScore, bonusSeconds, BlenderPos);
  _scoreData.PlayerScore += _juiceScore;
  Raise(OnUpdateScore, _scoreData.PlayerScore);
}

void KV_GameManager::FillBlender(engine::Color color) { Raise(OnFillBlender, color); }

void KV_GameManager::Pause(bool isPause) { IsGamePaused = isPause; }

// Pausing takes effect at once, while resuming is handed to InvokeAfter with no delay. The handle
// is kept so that a pause arriving first can cancel the pending resume.
void KV_GameManager::SetPause(bool isPause) {
  if (!isPause) {
    StopPauseCountdown();
    if (!IsGameOver) {
      _resumeRoutine = Vantor_DelegatesExtensions::InvokeAfter(
          *this,
          [this] {
            IsGamePaused = false;
            Raise(OnGamePaused, false);
          },
          0);
    }
    Session().ResumeGameSession();
    return;
  }
  IsGamePaused = true;
  Raise(OnGamePaused, true);
  // A repeated pause leaves the running countdown alone, so it cannot start the allowance over.
  if (!_pauseRoutine) StartPauseCountdown();
  StopRoutine(_resumeRoutine);
  if (Session().remainingPauseTime() > 0) Session().PauseGameSession();
}

void KV_GameManager::StartPauseCountdown() {
  const int quota = Session().remainingPauseTime();
  // With no pause time left, the attempt to pause ends the game.
  if (quota <= 0) {
    SetGameOver(Condition::PauseTimerExceeds, "");
    return;
  }
  _pauseRoutine = Vantor_DelegatesExtensions::InvokeAfter(
      *this, [this] { SetGameOver(Condition::PauseTimerExceeds, ""); },
      static_cast<float>(quota),
      [] { Raise(OnPauseTimer, std::max(0, Session().remainingPauseTime())); }, 1.0f, 0, {}, true);
}

void KV_GameManager::StopPauseCountdown() {
  StopRoutine(_pauseRoutine);
  // SetPause starts a countdown only when this handle is empty, so a stale one would leave the
  // next pause unlimited.
  _pauseRoutine = {};
}

// Both losing and regaining the focus pause the game; play goes on only after SetPause(false). On
// return the old countdown is replaced by one based on the pause time the session still reports.
// Once EndGame has run, only the event is raised.
void KV_GameManager::OnApplicationFocus(bool hasFocus) {
  Raise(OnAppFocus, hasFocus);
  if ((!IsGameStarted && IsGameOver) || _onStartup) return;
  if (hasFocus && _pauseRoutine) StopPauseCountdown();
  SetPause(true);
}

// Sends each reason to its own ending and stops the music for all of them. KillObstacle does
// nothing beyond that.
void KV_GameManager::SetGameOver(Condition gameOverCondition, const std::string& message) {
  switch (gameOverCondition) {
    case Condition::PauseTimerExceeds:
      GameOverOnPauseTimerMaxed();
      break;
    case Condition::PlayTimeExceeds:
      GameOverOnGameTimerMaxed();
      break;
    case Condition::OutOfLives:
      GameOver();
      break;
    case Condition::None:
      Raise(OnGameOver, Condition::None, message);
      break;
    case Condition::KillObstacle:
      break;
  }
  KV_AudioManager::Instance()->Stop(kMusic);
}

void KV_GameManager::EndGame(Condition condition, const std::string& message) {
  // One ending per game, whichever comes first.
  if (IsGameOver) return;
  // The pause is lifted before the end is announced, so listeners hear of the resume first and the
  // game over last.
  IsGamePaused = false;
  Raise(OnGamePaused, false);
  StopPauseCountdown();
  // Set before OnGameOver is raised, so that a handler calling back in finds the game already
  // over. The end time is stored first for the same reason.
  IsGameOver = true;
  IsGameStarted = false;
  engine::Time::SetTimeScale(1);
  _scoreData.EndTime = GameData::LocalNow();
  Raise(OnGameOver, condition, message);
}

void KV_GameManager::GameOver() { EndGame(Condition::OutOfLives, "You lost all lives"); }

void KV_GameManager::GameOverOnGameTimerMaxed() {
  EndGame(Condition::PlayTimeExceeds, "You ran out of time");
}

void KV_GameManager::GameOverOnPauseTimerMaxed() {
  // EndGame has the same test, but this one also keeps the log line from appearing for a game that
  // had already ended.
  if (IsGameOver) return;
  EndGame(Condition::PauseTimerExceeds, "Pause timer limit exceeded");
  engine::Log::Info("Submitting score on pause timer quota exceeds");
}

// Ends play quietly: OnGameOver is not raised, and the countdown stops by itself when it next sees
// the flag.
void KV_GameManager::GameQuit() {
  StopPauseCountdown();
  IsGameOver = true;
  IsGameStarted = false;
}

void KV_GameManager::RestartGame() {
  IsGameOver = false;
  IsGameStarted = false;
  engine::Time::SetTimeScale(1);
  // Raised before the scene is reloaded, while the present listeners are still there to hear it.
  Raise(OnGameRestarts);
  Support::UIHelperScripts::Vantor_UISceneLoader::Instance()->ReloadCurrentScene(false);
}

// Builds the result and returns it to the caller. The end time is taken anew and replaces the one
// EndGame stored. The session ID comes from the argument, but the score and both times come from
// _scoreData.
GameData::KV_GameResult KV_GameManager::SubmitResultToPlatformSDK(
    const GameData::FruitSliceSessionData& fmSession, Condition gameOverCondition) {
  _scoreData.EndTime = GameData::LocalNow();
  const double played = std::chrono::duration<double>(_scoreData.PlayDuration()).count();
  return GameData::KV_GameResult(
      fmSession.SessionId, std::llround(GameData::ToUnixSeconds(_scoreData.StartTime)),
      std::llround(GameData::ToUnixSeconds(_scoreData.EndTime)), _scoreData.PlayerScore,
      gameOverCondition, std::llround(played - Session().remainingPauseTime()), kLevelDataText);
}

}  // namespace Kivora::Managers
