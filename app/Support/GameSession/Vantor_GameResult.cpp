/*
 * Stores a session's id, times and score and writes them as JSON in the order listed, which
 * ordered_json keeps where nlohmann's plain json sorts keys.
 */
#include "app/Support/GameSession/Vantor_GameResult.h"

namespace Support::GameSession {

Vantor_GameResult::Vantor_GameResult(std::string sessionId, std::int64_t startTime,
                                     std::int64_t endTime, int score)
    : SessionId(std::move(sessionId)), StartTime(startTime), EndTime(endTime), Score(score) {}

nlohmann::ordered_json Vantor_GameResult::ToJson() const {
  return {
      {"SessionId", SessionId}, {"StartTime", StartTime}, {"EndTime", EndTime}, {"Score", Score}};
}

}  // namespace Support::GameSession
