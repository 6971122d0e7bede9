#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"

namespace server {

struct Country {
  std::string id;
  std::string country;    // display name
  std::string code;       // dialling code shown beside the name
  std::string countCode;  // ISO code; its lower-case form names the flag image
};

struct Match {
  std::string id;
  std::string tournamentId;
  std::string tournamentName;
  std::string name;
  std::string gameKey;
  bool open = false;
};

struct Tournament {
  std::string id;
  std::string name;
  std::string gameKey;
  std::vector<Match> openMatches;
};

// What the platform offers: countries, tournaments and their matches. Seeded on first use.
class GameCatalogue {
 public:
  explicit GameCatalogue(Database& database);

  std::vector<Country> Countries();
  std::vector<Tournament> Tournaments();
  std::optional<Match> FindMatch(std::string_view id);
  // A new tournament, listed last, with one open match of the game: for a game in the making.
  Match AddMatch(std::string_view gameKey);
  // After a score for the tournament's newest match: a next round of the same game, so that a
  // player who has played every round still has one to play.
  void OpenNextRoundAfter(const Match& played);

 private:
  void Seed();
  std::int64_t Next(const char* column, const char* table);
  void InsertMatch(const Match& match);

  Database& database_;
};

}  // namespace server
