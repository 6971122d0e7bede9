/*
 * Wraps one SQLite statement from preparation to finalization and turns SQLite errors into
 * exceptions. Values are bound first, then Step moves through the rows, and Text and Int read the
 * row it stopped on.
 */
#include "server/Statement.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace server {

namespace {

// Must be called right after the failing call, since SQLite reports the message of the latest one
// on the connection.
std::runtime_error Failure(sqlite3* database, std::string_view what) {
  return std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(database));
}

}  // namespace

Statement::Statement(sqlite3* database, std::string_view sql) : database_(database) {
  if (sqlite3_prepare_v2(database, sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    throw Failure(database, "cannot prepare statement");
  }
}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's view may end before the statement
  // runs.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                        SQLITE_TRANSIENT) != SQLITE_OK) {
    throw Failure(database_, "cannot bind value");
  }
  return *this;
}

Statement& Statement::Bind(int index, std::int64_t number) {
  if (sqlite3_bind_int64(statement_, index, number) != SQLITE_OK) {
    throw Failure(database_, "cannot bind value");
  }
  return *this;
}

bool Statement::Step() {
  switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
      return true;
    case SQLITE_DONE:
      return false;
    default:
      throw Failure(database_, "statement failed");
  }
}

void Statement::Run() {
  while (Step()) {
  }
}

std::string Statement::Text(int column) const {
  const auto* text = sqlite3_column_text(statement_, column);
  // SQL NULL reads as an empty string.
  if (text == nullptr) return {};
  return {reinterpret_cast<const char*>(text),
          static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

std::int64_t Statement::Int(int column) const {
  return sqlite3_column_int64(statement_, column);
}

}  // namespace server
