/*
 * Keeps players and their sign-in tokens in two tables of the shared database. Login writes both:
 * it inserts or refreshes the player row, then stores the digest of a new token pointing at it.
 * TokenOwner goes the other way, from token to uid, and Find from uid to player. The plain token
 * leaves only in the SignIn result, so it cannot be read back from the table later.
 */
#include "server/PlayerRegistry.h"

#include <charconv>
#include <cstdint>

#include "server/Tokens.h"

namespace server {

namespace {

// Player ids are integers; anything else ("1001.0", " 1001") names no player.
std::optional<std::int64_t> PlayerId(std::string_view uid) {
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(uid.data(), uid.data() + uid.size(), id);
  if (uid.empty() || error != std::errc() || end != uid.data() + uid.size()) return std::nullopt;
  return id;
}

}  // namespace

PlayerRegistry::PlayerRegistry(Database& database) : database_(database) {
  auto lock = database_.Lock();
  // AUTOINCREMENT counts on from the seq stored here, so the first player gets 1001. The
  // sqlite_sequence table exists only once an AUTOINCREMENT table does, hence the order; NOT
  // EXISTS leaves the counter alone on later starts.
  database_.Execute(R"(
    CREATE TABLE IF NOT EXISTS players (
      id INTEGER PRIMARY KEY AUTOINCREMENT,
      email TEXT NOT NULL, provider TEXT NOT NULL, name TEXT NOT NULL, picture TEXT NOT NULL,
      country TEXT NOT NULL, device_name TEXT NOT NULL, device_id TEXT NOT NULL,
      logins INTEGER NOT NULL DEFAULT 1,
      UNIQUE (email, provider));
    INSERT INTO sqlite_sequence (name, seq) SELECT 'players', 1000
      WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'players');
    CREATE TABLE IF NOT EXISTS tokens (
      digest TEXT PRIMARY KEY, player INTEGER NOT NULL REFERENCES players(id));
  )");
}

SignIn PlayerRegistry::Login(const LoginProfile& profile) {
  auto lock = database_.Lock();
  auto upsert = database_.Prepare(R"(
    INSERT INTO players (email, provider, name, picture, country, device_name, device_id)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
      ON CONFLICT (email, provider) DO UPDATE SET
        name = excluded.name, picture = excluded.picture, country = excluded.country,
        device_name = excluded.device_name, device_id = excluded.device_id, logins = logins + 1
      RETURNING id, logins)");
  upsert.Bind(1, profile.email).Bind(2, profile.provider).Bind(3, profile.name);
  upsert.Bind(4, profile.picture).Bind(5, profile.country).Bind(6, profile.deviceName);
  upsert.Bind(7, profile.deviceId).Step();
  const std::int64_t id = upsert.Int(0);
  // logins is 1 only for a row just inserted; the conflict branch makes it at least 2, so created
  // is false for a returning player.
  SignIn signIn{std::to_string(id), NewToken(), upsert.Int(1) == 1};
  upsert.Run();

  auto token = database_.Prepare("INSERT INTO tokens (digest, player) VALUES (?1, ?2)");
  token.Bind(1, TokenDigest(signIn.token)).Bind(2, id).Run();
  return signIn;
}

std::optional<Player> PlayerRegistry::Find(std::string_view uid) {
  const auto id = PlayerId(uid);
  if (!id) return std::nullopt;
  auto lock = database_.Lock();
  auto query = database_.Prepare("SELECT email, provider, name FROM players WHERE id = ?1");
  if (!query.Bind(1, *id).Step()) return std::nullopt;
  return Player{std::string(uid), query.Text(0), query.Text(1), query.Text(2)};
}

std::optional<std::string> PlayerRegistry::TokenOwner(std::string_view token) {
  if (token.empty()) return std::nullopt;
  auto lock = database_.Lock();
  auto query = database_.Prepare("SELECT player FROM tokens WHERE digest = ?1");
  // Tokens are stored as digests, so the given one is hashed the same way to find it.
  if (!query.Bind(1, TokenDigest(token)).Step()) return std::nullopt;
  return std::to_string(query.Int(0));
}

}  // namespace server
