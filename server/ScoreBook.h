#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"

namespace server {

// One score request, every field as sent (the token only by its owner check).
struct ScoreRecord {
  std::int64_t id = 0;
  std::string uid;
  std::string score;
  std::string matchId;
  std::string end;
  std::string tourId;
  bool accepted = false;
  std::string reason;  // why it was rejected
};

class ScoreBook {
 public:
  explicit ScoreBook(Database& database);

  // Records the score. An accepted one stays accepted only while the player has no accepted
  // score for the match yet: a repeat is recorded as refused, the first one kept, and the
  // result is false.
  bool Record(ScoreRecord& score);
  std::vector<ScoreRecord> List();
  std::optional<ScoreRecord> LatestAccepted(std::string_view uid, std::string_view matchId);

 private:
  void Insert(const ScoreRecord& score);
  std::optional<ScoreRecord> LatestAcceptedLocked(std::string_view uid, std::string_view matchId);

  Database& database_;
};

}  // namespace server
