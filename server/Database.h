#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "server/Statement.h"

namespace server {

// One SQLite connection shared by the server's request threads: hold Lock() while using it.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);  // empty path: in memory

  [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

  // Runs fixed SQL text (schema, pragmas); request values go through Prepare and Bind.
  void Execute(std::string_view fixedSql);
  Statement Prepare(std::string_view sql) { return Statement(connection_.get(), sql); }

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  std::unique_ptr<sqlite3, Closer> connection_;
  std::mutex mutex_;
};

}  // namespace server
