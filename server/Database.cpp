/*
 * Opens and configures one SQLite connection and turns SQLite's error codes into exceptions.
 */
#include "server/Database.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace server {

// sqlite3_close refuses to close while statements are unfinalized, so they must be gone before the
// connection is.
void Database::Closer::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& file) {
  const std::string name = file.empty() ? ":memory:" : file.string();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(name.c_str(), &opened);
  connection_.reset(opened);  // closed even when opening failed
  if (result != SQLITE_OK) {
    throw std::runtime_error("cannot open database " + name + ": " + sqlite3_errmsg(opened));
  }
  sqlite3_busy_timeout(opened, 2000);
  // SQLite keeps this setting per connection, so it is made at each open; the table references in
  // the schema depend on it.
  Execute("PRAGMA foreign_keys = ON");
  // An in-memory database cannot use a write-ahead log, so only a file gets these settings.
  if (!file.empty()) Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

// Takes no lock itself, so a caller that already holds Lock() can use it without blocking on the
// mutex.
void Database::Execute(std::string_view fixedSql) {
  char* error = nullptr;
  if (sqlite3_exec(connection_.get(), std::string(fixedSql).c_str(), nullptr, nullptr, &error) !=
      SQLITE_OK) {
    // Copied first, because sqlite3_free releases the text that error points to.
    std::string message = error != nullptr ? error : "unknown error";
    sqlite3_free(error);
    throw std::runtime_error("database error: " + message);
  }
}

}  // namespace server
