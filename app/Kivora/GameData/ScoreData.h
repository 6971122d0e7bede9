#pragma once

#include <chrono>
#include <string>

#include "app/Kivora/GameData/LocalDateTime.h"

namespace Kivora::GameData {

// The score record of one knife-and-fruit game.
class ScoreData {
 public:
  LocalDateTime EndTime = kMinDateTime;
  int PlayerScore = 0;
  int PlayerLevel = 0;
  int PlayerLives = 0;
  int GameLevel = 0;
  std::string SessionData;
  std::string SessionID;
  LocalDateTime StartTime = kMinDateTime;

  std::chrono::microseconds PlayDuration() const { return EndTime - StartTime; }
  // Clears the times and the counts; the session texts stay.
  void Reset();
  std::string ToString() const;
};

}  // namespace Kivora::GameData
