/*
 * Keeps preferences as rows of one SQLite table, read all at once and changed in single
 * transactions. The constructor opens the connection, configures it, checks the file and creates
 * the table, so ReadAll and Commit can rely on the table being there. Errors leave as SqliteError,
 * which Commit catches only to roll back before passing it on.
 */
#include "engine/prefs/PreferenceDatabase.h"

#include <sqlite3.h>

#include "engine/prefs/SqliteStatement.h"

namespace engine {
namespace {

// Long enough to ride out another connection's checkpoint, short enough not to stall a frame
// for long.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace

// sqlite3_close refuses while a statement is still open, so statements here are locals that end
// before the connection does.
void PreferenceDatabase::Closer::operator()(sqlite3* db) const {
  sqlite3_close(db);
}

PreferenceDatabase::PreferenceDatabase(const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  const int opened =
      sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually gives a handle even when opening fails, and it must still be closed. Owning it
  // before the check also covers the throws further down.
  db_.reset(db);
  if (opened != SQLITE_OK) throw SqliteError(opened, db ? sqlite3_errmsg(db) : "out of memory");
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  Execute("PRAGMA journal_mode = WAL");
  Execute("PRAGMA synchronous = NORMAL");
  // Freed space is zeroed, so a value that moved into the credential store leaves no clear copy.
  Execute("PRAGMA secure_delete = ON");
  CheckIntegrity();
  Execute(
      "CREATE TABLE IF NOT EXISTS prefs ("
      "key TEXT PRIMARY KEY NOT NULL, secret INTEGER NOT NULL, value BLOB NOT NULL)");
}

std::vector<StoredPreference> PreferenceDatabase::ReadAll() {
  SqliteStatement select(db_.get(), "SELECT key, secret, value FROM prefs");
  std::vector<StoredPreference> rows;
  while (select.Step()) {
    rows.push_back({select.ColumnBytes(0), select.ColumnInt(1) != 0, select.ColumnBytes(2)});
  }
  return rows;
}

void PreferenceDatabase::Commit(bool clearFirst, const std::vector<std::string>& removed,
                                const std::vector<StoredPreference>& written) {
  // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
  // halfway through. If it fails, no transaction is open and nothing needs rolling back.
  Execute("BEGIN IMMEDIATE");
  try {
    if (clearFirst) Execute("DELETE FROM prefs");
    SqliteStatement remove(db_.get(), "DELETE FROM prefs WHERE key = ?1");
    for (const auto& key : removed) remove.BindText(1, key).Run();
    SqliteStatement write(db_.get(),
                          "INSERT OR REPLACE INTO prefs (key, secret, value) VALUES (?1, ?2, ?3)");
    for (const auto& row : written) {
      write.BindText(1, row.key).BindInt(2, row.secret).BindBlob(3, row.bytes).Run();
    }
    Execute("COMMIT");
  } catch (const SqliteError&) {
    // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail and hide the
    // first error.
    if (!sqlite3_get_autocommit(db_.get())) Execute("ROLLBACK");
    throw;
  }
}

void PreferenceDatabase::Execute(std::string_view sql) {
  SqliteStatement(db_.get(), sql).Run();
}

void PreferenceDatabase::CheckIntegrity() {
  SqliteStatement check(db_.get(), "PRAGMA quick_check");
  // A sound file gives the single row "ok"; otherwise the first row describes a problem, which is
  // thrown with the code SQLite uses for damage.
  const std::string verdict = check.Step() ? check.ColumnBytes(0) : "no verdict";
  if (verdict != "ok") throw SqliteError(SQLITE_CORRUPT, "integrity check failed: " + verdict);
}

}  // namespace engine
