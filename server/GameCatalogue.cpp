/*
 * Keeps countries, tournaments and matches in SQLite tables, fills them with fixed starting rows
 * and answers queries on them. The constructor creates the tables and seeds them, so the other
 * methods can rely on both. Public methods take the database lock once and hold it to their end;
 * Seed, Next and InsertMatch take none and must run under a caller's lock, because the mutex is
 * not recursive. New ids and positions are computed as the highest value plus one, which is unique
 * only while that lock is held.
 */
#include "server/GameCatalogue.h"

#include <fmt/format.h>

#include <cstdint>

namespace server {

namespace {

struct SeedCountry {
  std::int64_t id;
  const char* country;
  const char* code;
  const char* countCode;
};

// Rows are matched by id when seeding, so editing a text here does not change a row already stored
// in a database file.
constexpr SeedCountry kCountries[] = {
    {1, "India", "+91", "IN"},     {2, "Bangladesh", "+880", "BD"}, {3, "Indonesia", "+62", "ID"},
    {4, "Nigeria", "+234", "NG"},  {5, "Germany", "+49", "DE"},     {6, "France", "+33", "FR"},
    {7, "Italy", "+39", "IT"},     {8, "Ireland", "+353", "IE"},    {9, "Japan", "+81", "JP"},
    {10, "Ukraine", "+380", "UA"},
};

struct SeedTournament {
  const char* id;
  const char* name;
  const char* gameKey;
};

// The wave runner comes first: it is the game the portal offers at the top.
constexpr SeedTournament kTournaments[] = {
    {"7", "Wave Rider Cup", "wave"},
    {"8", "Knife Master League", "knife"},
    {"9", "Helix Jump Open", "jump"},
    {"10", "Ring and Dot Classic", "rings"},
    {"11", "Jelly Shift Trophy", "jelly"},
    {"12", "Flappy Sprint", "flappy"},
    {"13", "Block Puzzle Masters", "blockpuzzle"},
};

struct SeedMatch {
  const char* id;
  const char* tournamentId;
  const char* name;
  const char* gameKey;
  bool open;
};

// A tournament's matches stand in playing order, because Seed numbers their positions in this
// order and OpenNextRoundAfter takes the highest position as the latest round.
constexpr SeedMatch kMatches[] = {
    {"41", "7", "Morning round", "wave", false}, {"42", "7", "Evening round", "wave", true},
    {"43", "8", "Open round", "knife", true},    {"44", "9", "Open round", "jump", true},
    {"45", "10", "Open round", "rings", true},   {"46", "11", "Open round", "jelly", true},
    {"47", "12", "Open round", "flappy", true},  {"48", "13", "Open round", "blockpuzzle", true},
};

// The column order is the one ReadMatch reads by index, so the two must change together. The text
// ends in a space so that callers can append a WHERE clause.
constexpr const char* kMatchColumns =
    "SELECT m.id, m.tournament_id, t.name, m.name, m.game_key, m.open "
    "FROM matches m JOIN tournaments t ON t.id = m.tournament_id ";

Match ReadMatch(const Statement& row) {
  return Match{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4), row.Int(5) != 0};
}

}  // namespace

GameCatalogue::GameCatalogue(Database& database) : database_(database) {
  auto lock = database_.Lock();
  database_.Execute(R"(
    CREATE TABLE IF NOT EXISTS countries (
      id INTEGER PRIMARY KEY, country TEXT NOT NULL, code TEXT NOT NULL, count_code TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS tournaments (
      id TEXT PRIMARY KEY, position INTEGER NOT NULL, name TEXT NOT NULL, game_key TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS matches (
      id TEXT PRIMARY KEY, tournament_id TEXT NOT NULL REFERENCES tournaments(id),
      position INTEGER NOT NULL, name TEXT NOT NULL, game_key TEXT NOT NULL,
      open INTEGER NOT NULL);
  )");
  Seed();
}

// Runs at each start: INSERT OR IGNORE skips rows whose id exists, so stored data survives. A seed
// added later is skipped too if a match or tournament made at run time already took its id.
void GameCatalogue::Seed() {
  for (const auto& seed : kCountries) {
    database_.Prepare("INSERT OR IGNORE INTO countries VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, seed.id)
        .Bind(2, seed.country)
        .Bind(3, seed.code)
        .Bind(4, seed.countCode)
        .Run();
  }
  // Counts on from the tournaments into the matches: 0 to 6 for the seven tournaments, then 7 to
  // 14 for the eight matches. Only the order within a table matters.
  std::int64_t position = 0;
  for (const auto& seed : kTournaments) {
    database_.Prepare("INSERT OR IGNORE INTO tournaments VALUES (?1, ?2, ?3, ?4)")
        .Bind(1, seed.id)
        .Bind(2, position++)
        .Bind(3, seed.name)
        .Bind(4, seed.gameKey)
        .Run();
  }
  // Matches come after the tournaments because their tournament_id must refer to an existing row.
  for (const auto& seed : kMatches) {
    database_.Prepare("INSERT OR IGNORE INTO matches VALUES (?1, ?2, ?3, ?4, ?5, ?6)")
        .Bind(1, seed.id)
        .Bind(2, seed.tournamentId)
        .Bind(3, position++)
        .Bind(4, seed.name)
        .Bind(5, seed.gameKey)
        .Bind(6, std::int64_t{seed.open})
        .Run();
  }
}

std::vector<Country> GameCatalogue::Countries() {
  auto lock = database_.Lock();
  // The id is an integer column, so 2 sorts before 10 even though it is handed out as text.
  auto query = database_.Prepare("SELECT id, country, code, count_code FROM countries ORDER BY id");
  std::vector<Country> countries;
  while (query.Step()) {
    countries.push_back({query.Text(0), query.Text(1), query.Text(2), query.Text(3)});
  }
  return countries;
}

// Reads the tournaments first and then attaches the open matches, so a tournament without an open
// match is still listed, with an empty list. Both queries run under one lock and see the same
// state.
std::vector<Tournament> GameCatalogue::Tournaments() {
  auto lock = database_.Lock();
  auto query = database_.Prepare("SELECT id, name, game_key FROM tournaments ORDER BY position");
  std::vector<Tournament> tournaments;
  while (query.Step()) tournaments.push_back({query.Text(0), query.Text(1), query.Text(2), {}});

  auto matches = database_.Prepare(std::string(kMatchColumns) + "WHERE m.open ORDER BY m.position");
  while (matches.Step()) {
    Match match = ReadMatch(matches);
    for (auto& tournament : tournaments) {
      if (tournament.id == match.tournamentId) tournament.openMatches.push_back(match);
    }
  }
  return tournaments;
}

// Column and table names are fixed texts of this file, never request values.
std::int64_t GameCatalogue::Next(const char* column, const char* table) {
  auto query =
      database_.Prepare(fmt::format("SELECT COALESCE(MAX({}), 0) + 1 FROM {}", column, table));
  // COALESCE turns the NULL that MAX gives for an empty table into 0, so the first value is 1.
  query.Step();
  return query.Int(0);
}

// Stores the match as open whatever match.open says, and needs its tournament to exist already.
// The tournament name is not stored, since reads take it from the join.
void GameCatalogue::InsertMatch(const Match& match) {
  database_.Prepare("INSERT INTO matches VALUES (?1, ?2, ?3, ?4, ?5, 1)")
      .Bind(1, match.id)
      .Bind(2, match.tournamentId)
      .Bind(3, Next("position", "matches"))
      .Bind(4, match.name)
      .Bind(5, match.gameKey)
      .Run();
}

Match GameCatalogue::AddMatch(std::string_view gameKey) {
  auto lock = database_.Lock();
  const std::string key(gameKey);
  // Ids are stored as text, where "9" sorts above "13", so they are cast to numbers before taking
  // the maximum. On a freshly seeded database this gives match 49 and tournament 14.
  const Match match{std::to_string(Next("CAST(id AS INTEGER)", "matches")),
                    std::to_string(Next("CAST(id AS INTEGER)", "tournaments")),
                    "Trial Cup: " + key,
                    "Trial round",
                    key,
                    true};
  // The tournament goes in first, as the match row refers to it.
  database_.Prepare("INSERT INTO tournaments VALUES (?1, ?2, ?3, ?4)")
      .Bind(1, match.tournamentId)
      .Bind(2, Next("position", "tournaments"))
      .Bind(3, match.tournamentName)
      .Bind(4, key)
      .Run();
  InsertMatch(match);
  return match;
}

// Adds a round only when the played match is the latest of its tournament, so repeated calls for
// one match add just one. With 41 and 42 in tournament 7, playing 42 counts two matches and adds
// "Round 3"; after that, 42 is no longer the latest and a further call does nothing. The played
// match keeps its open flag.
void GameCatalogue::OpenNextRoundAfter(const Match& played) {
  auto lock = database_.Lock();
  auto rounds = database_.Prepare(
      "SELECT COUNT(*), (SELECT id FROM matches WHERE tournament_id = ?1 ORDER BY position DESC "
      "LIMIT 1) FROM matches WHERE tournament_id = ?1");
  rounds.Bind(1, played.tournamentId).Step();
  const std::int64_t count = rounds.Int(0);
  if (rounds.Text(1) != played.id) return;
  const Match next{std::to_string(Next("CAST(id AS INTEGER)", "matches")),
                   played.tournamentId,
                   played.tournamentName,
                   "Round " + std::to_string(count + 1),
                   played.gameKey,
                   true};
  InsertMatch(next);
}

// Finds closed matches as well as open ones, as the query does not test the open column; an
// unknown id gives nothing.
std::optional<Match> GameCatalogue::FindMatch(std::string_view id) {
  auto lock = database_.Lock();
  auto query = database_.Prepare(std::string(kMatchColumns) + "WHERE m.id = ?1");
  if (!query.Bind(1, id).Step()) return std::nullopt;
  return ReadMatch(query);
}

}  // namespace server
