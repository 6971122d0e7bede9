/*
 * Writes requests to a table and reads them back in the order they were added. Record packs the
 * form fields into one JSON text, and ReadFields unpacks it for List. Token values are digested on
 * the way in, so List returns the digest form.
 */
#include "server/RequestJournal.h"

#include <nlohmann/json.hpp>

#include "server/Tokens.h"

namespace server {

namespace {

std::string StoredFields(const FormFields& fields) {
  auto stored = nlohmann::json::array();
  for (const auto& [name, value] : fields.All()) {
    // Pairs in an array, such as [["uid","1001"],["score","50"]], keep the order and repeated
    // names, which an object would lose.
    stored.push_back({name, name == "token" ? "sha256:" + TokenDigest(value) : value});
  }
  return stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

FormFields ReadFields(const std::string& stored) {
  std::vector<FormFields::Field> fields;
  for (const auto& pair : nlohmann::json::parse(stored)) {
    fields.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
  }
  return FormFields(std::move(fields));
}

}  // namespace

RequestJournal::RequestJournal(Database& database) : database_(database) {
  auto lock = database_.Lock();
  database_.Execute(R"(
    CREATE TABLE IF NOT EXISTS requests (
      id INTEGER PRIMARY KEY, path TEXT NOT NULL, fields TEXT NOT NULL, outcome TEXT NOT NULL);
  )");
}

void RequestJournal::Record(std::string_view path, const FormFields& fields,
                            std::string_view outcome) {
  // Done before locking, so hashing and JSON work do not hold the database.
  const std::string stored = StoredFields(fields);
  auto lock = database_.Lock();
  database_.Prepare("INSERT INTO requests (path, fields, outcome) VALUES (?1, ?2, ?3)")
      .Bind(1, path)
      .Bind(2, stored)
      .Bind(3, outcome)
      .Run();
}

std::vector<RequestRecord> RequestJournal::List(std::optional<std::string_view> path) {
  auto lock = database_.Lock();
  auto query = database_.Prepare(
      "SELECT id, path, fields, outcome FROM requests WHERE ?1 IS NULL OR path = ?1 ORDER BY id");
  // Left unbound, ?1 is NULL and the query matches every row.
  if (path) query.Bind(1, *path);
  std::vector<RequestRecord> records;
  while (query.Step()) {
    records.push_back({query.Int(0), query.Text(1), ReadFields(query.Text(2)), query.Text(3)});
  }
  return records;
}

}  // namespace server
