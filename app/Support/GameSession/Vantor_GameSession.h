#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <type_traits>

#include "app/Support/GameSession/RepeatingTimer.h"
#include "app/Support/GameSession/Vantor_SessionData.h"
#include "engine/core/Event.h"

namespace Support::GameSession {

// Links a mini-game to the platform side: hands out session data read from the built-in
// session configuration, and keeps the pause quota, counted down once a second by a background
// timer and shared by every game of the app run (one engine's life).
class Vantor_GameSession {
 public:
  static constexpr const char* InputFilePath = "Configurations/session_config";
  static constexpr int MaxPauseTime = 10;

  // Raised when the quota is found used up, on the main thread: the timer's ticks reach it as
  // outside events of a frame, so that a recorded match replays them on the same frame.
  static inline engine::Event<> OnPauseTimerEnd;

  // Made on first use by the current engine and kept for its whole life.
  static Vantor_GameSession& Instance();

  Vantor_GameSession();
  Vantor_GameSession(const Vantor_GameSession&) = delete;
  Vantor_GameSession& operator=(const Vantor_GameSession&) = delete;

  // A fresh T from the configuration, stamped with a new id and the current time. Throws
  // nlohmann::json's error for a configuration that is missing, invalid or of the wrong shape.
  template <typename T>
  requires std::is_base_of_v<Vantor_SessionData, T> T GetSessionData() {
    T data;
    Fill(data);
    return data;
  }

  void PauseGameSession();
  void ResumeGameSession();
  void CheckRemainingPauseTime();
  void HandlePauseTimer();

  int remainingPauseTime() const { return remainingPauseTime_.load(); }
  void remainingPauseTime(int seconds) { remainingPauseTime_.store(seconds); }

 private:
  void Fill(Vantor_SessionData& data) const;

  std::atomic<int> remainingPauseTime_ = MaxPauseTime;
  std::optional<std::string> _rawConfigInput;
  RepeatingTimer _pauseTimer;
};

}  // namespace Support::GameSession
