#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace Support::GameSession {

// The base result record of a played session.
class Vantor_GameResult {
 public:
  std::string SessionId;
  std::int64_t StartTime = 0;
  std::int64_t EndTime = 0;
  int Score = 0;

  Vantor_GameResult(std::string sessionId, std::int64_t startTime, std::int64_t endTime, int score);
  virtual ~Vantor_GameResult() = default;

  // The fields in order; a game's result record appends its own.
  virtual nlohmann::ordered_json ToJson() const;
  // Compact JSON of ToJson().
  std::string ToString() const { return ToJson().dump(); }
};

}  // namespace Support::GameSession
