#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace server {

// An endpoint's answer, and how its request goes into the journal.
struct Reply {
  int status = 200;
  std::string contentType = "text/plain";
  std::string body;
  std::string outcome = "accepted";
  bool dropConnection = false;
  bool endless = false;  // the body never ends: it repeats until the client goes away

  static Reply Json(const nlohmann::ordered_json& body, int status = 200);
  static Reply Html(std::string body);
  static Reply Text(int status, std::string body);
  static Reply Rejected(int status, const std::string& reason);  // JSON {"status":0,"error":...}
};

}  // namespace server
