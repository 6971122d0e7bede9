#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteError : public std::runtime_error {
 public:
  SqliteError(int code, const std::string& message);
  int Code() const { return code_; }
  // The file itself is at fault (corrupt, not a database, cannot be opened or read), as opposed
  // to a passing condition such as a lock held elsewhere or a full disk.
  bool IsFileUnusable() const;

 private:
  int code_;
};

// One prepared statement. Every failure throws SqliteError carrying SQLite's own message.
class SqliteStatement {
 public:
  SqliteStatement(sqlite3* db, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Bound values are not copied: they must outlive the next Step or Run.
  SqliteStatement& BindText(int index, std::string_view text);
  SqliteStatement& BindBlob(int index, std::string_view bytes);
  SqliteStatement& BindInt(int index, int value);

  bool Step();  // true while a row is ready
  void Run();   // steps to the end, then resets for the next bindings

  std::string ColumnBytes(int column) const;  // of a text or blob column
  int ColumnInt(int column) const;

 private:
  void Check(int code) const;

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
