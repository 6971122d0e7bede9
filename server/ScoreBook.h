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

  void Record(const ScoreRecord& score);
  std::vector<ScoreRecord> List();
  std::optional<ScoreRecord> LatestAccepted(std::string_view uid, std::string_view matchId);

 private:
  Database& database_;
};

}  // namespace server
