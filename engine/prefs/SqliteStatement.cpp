/*
 * Wraps one SQLite prepared statement from preparation to finalization and turns error codes into
 * exceptions. Callers bind parameters, then either call Step and read the columns while it returns
 * true, or call Run, which leaves the statement ready for new bindings. Step does not reset or
 * clear anything itself.
 */
#include "engine/prefs/SqliteStatement.h"

#include <sqlite3.h>

namespace engine {

// Keeps only the primary code in the low byte: an extended code such as SQLITE_IOERR_READ (266)
// becomes SQLITE_IOERR (10), which IsFileUnusable can match.
SqliteError::SqliteError(int code, const std::string& message)
    : std::runtime_error(message), code_(code & 0xFF) {}

bool SqliteError::IsFileUnusable() const {
  switch (code_) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return true;
    default:
      return false;
  }
}

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
  Check(sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

// A null destructor is SQLITE_STATIC: the caller keeps the bound bytes alive.
SqliteStatement& SqliteStatement::BindText(int index, std::string_view text) {
  Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), nullptr, SQLITE_UTF8));
  return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int index, std::string_view bytes) {
  Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), nullptr));
  return *this;
}

SqliteStatement& SqliteStatement::BindInt(int index, int value) {
  Check(sqlite3_bind_int(statement_, index, value));
  return *this;
}

bool SqliteStatement::Step() {
  const int code = sqlite3_step(statement_);
  if (code == SQLITE_ROW) return true;
  // SQLITE_DONE differs from SQLITE_OK, so passing it to Check would throw on a normal finish.
  if (code != SQLITE_DONE) Check(code);
  return false;
}

void SqliteStatement::Run() {
  while (Step()) {
  }
  sqlite3_reset(statement_);
  // A reset alone keeps the old bindings, which point at bytes the caller may since have freed.
  sqlite3_clear_bindings(statement_);
}

std::string SqliteStatement::ColumnBytes(int column) const {
  // SQLite gives a null pointer for a zero-length blob as well as for NULL, so both come back as
  // an empty string.
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return bytes ? std::string(bytes, static_cast<std::size_t>(size)) : std::string();
}

int SqliteStatement::ColumnInt(int column) const {
  return sqlite3_column_int(statement_, column);
}

void SqliteStatement::Check(int code) const {
  if (code != SQLITE_OK) throw SqliteError(code, sqlite3_errmsg(db_));
}

}  // namespace engine
