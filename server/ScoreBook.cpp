/*
 * Stores score requests in one SQLite table and reads them back as records. Record looks for an
 * earlier accepted score of the same player and match, downgrades a repeat, then inserts the row
 * either way, so refused requests stay in the table too. The public methods and the constructor
 * take the database lock themselves, while Insert and LatestAcceptedLocked rely on their caller
 * holding it.
 */
#include "server/ScoreBook.h"

namespace server {

namespace {

// The column order here must match the indexes in ReadScore. The trailing space lets callers
// append a WHERE or ORDER BY clause directly.
constexpr const char* kColumns =
    "SELECT id, uid, score, match_id, end_flag, tour_id, accepted, reason FROM scores ";

ScoreRecord ReadScore(const Statement& row) {
  return {row.Int(0),  row.Text(1), row.Text(2),     row.Text(3),
          row.Text(4), row.Text(5), row.Int(6) != 0, row.Text(7)};
}

}  // namespace

ScoreBook::ScoreBook(Database& database) : database_(database) {
  auto lock = database_.Lock();
  database_.Execute(R"(
    CREATE TABLE IF NOT EXISTS scores (
      id INTEGER PRIMARY KEY, uid TEXT NOT NULL, score TEXT NOT NULL, match_id TEXT NOT NULL,
      end_flag TEXT NOT NULL, tour_id TEXT NOT NULL, accepted INTEGER NOT NULL,
      reason TEXT NOT NULL);
  )");
}

bool ScoreBook::Record(ScoreRecord& score) {
  auto lock = database_.Lock();  // the check and the insert are one step for concurrent repeats
  // A score that arrives already refused skips the lookup, keeps its own reason and returns true;
  // false means only that an accepted score was turned into a refused repeat.
  const bool repeat = score.accepted && LatestAcceptedLocked(score.uid, score.matchId);
  if (repeat) {
    score.accepted = false;
    score.reason = "a score for this match is already recorded";
  }
  Insert(score);
  return !repeat;
}

void ScoreBook::Insert(const ScoreRecord& score) {
  database_
      .Prepare(
          "INSERT INTO scores (uid, score, match_id, end_flag, tour_id, accepted, reason) "
          "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
      .Bind(1, score.uid)
      .Bind(2, score.score)
      .Bind(3, score.matchId)
      .Bind(4, score.end)
      .Bind(5, score.tourId)
      .Bind(6, std::int64_t{score.accepted})
      .Bind(7, score.reason)
      .Run();
}

std::vector<ScoreRecord> ScoreBook::List() {
  auto lock = database_.Lock();
  auto query = database_.Prepare(std::string(kColumns) + "ORDER BY id");
  std::vector<ScoreRecord> scores;
  while (query.Step()) scores.push_back(ReadScore(query));
  return scores;
}

std::optional<ScoreRecord> ScoreBook::LatestAccepted(std::string_view uid,
                                                     std::string_view matchId) {
  auto lock = database_.Lock();
  return LatestAcceptedLocked(uid, matchId);
}

std::optional<ScoreRecord> ScoreBook::LatestAcceptedLocked(std::string_view uid,
                                                           std::string_view matchId) {
  // Ids grow with each insert, so the descending order with LIMIT 1 picks the newest accepted row.
  auto query = database_.Prepare(std::string(kColumns) +
                                 "WHERE accepted AND uid = ?1 AND match_id = ?2 "
                                 "ORDER BY id DESC LIMIT 1");
  if (!query.Bind(1, uid).Bind(2, matchId).Step()) return std::nullopt;
  return ReadScore(query);
}

}  // namespace server
