/*
 * Builds the replies with their content types; Rejected also sets the outcome, which otherwise
 * stays "accepted" until the caller changes it.
 */
#include "server/Reply.h"

#include <nlohmann/json.hpp>

namespace server {

Reply Reply::Json(const nlohmann::ordered_json& body, int status) {
  // replace swaps invalid UTF-8 for U+FFFD; the default handler would throw.
  return {status, "application/json",
          body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)};
}

Reply Reply::Html(std::string body) {
  return {200, "text/html; charset=utf-8", std::move(body)};
}

Reply Reply::Text(int status, std::string body) {
  return {status, "text/plain", std::move(body)};
}

Reply Reply::Rejected(int status, const std::string& reason) {
  Reply reply = Json({{"status", 0}, {"error", reason}}, status);
  reply.outcome = "rejected: " + reason;
  return reply;
}

}  // namespace server
