#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Database.h"
#include "server/FormFields.h"

namespace server {

struct RequestRecord {
  std::int64_t id = 0;
  std::string path;
  FormFields fields;
  std::string outcome;  // "accepted", "incorrect: ...", "rejected: ...", "fault: ..."
};

// Every platform request as it arrived: path, form fields in wire order and how it was answered.
// A field named "token" is kept as "sha256:" + its digest, never in the clear.
class RequestJournal {
 public:
  explicit RequestJournal(Database& database);

  void Record(std::string_view path, const FormFields& fields, std::string_view outcome);
  std::vector<RequestRecord> List(std::optional<std::string_view> path = std::nullopt);

 private:
  Database& database_;
};

}  // namespace server
