#include "server/PlatformEndpoints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace server {

namespace {

Reply Accepted() {
  return Reply::Json({{"status", 1}});
}

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsInteger(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

}  // namespace

PlatformEndpoints::PlatformEndpoints(PlatformStore& store, std::string baseUrl)
    : store_(store), baseUrl_(std::move(baseUrl)) {}

bool PlatformEndpoints::IsPlayer(const std::string& uid) {
  return store_.players.Find(uid).has_value();
}

Reply PlatformEndpoints::Countries(const FormFields&) {
  auto list = nlohmann::ordered_json::array();
  for (const auto& entry : store_.catalogue.Countries()) {
    list.push_back({{"id", entry.id},
                    {"country", entry.country},
                    {"code", entry.code},
                    {"countCode", entry.countCode},
                    {"flag", baseUrl_ + "/flags/" + Lower(entry.countCode) + ".png"}});
  }
  return Reply::Json({{"playerdata", list}});
}

// A rejected profile is answered with the bare text "incorrect", which is what the app tests.
Reply PlatformEndpoints::Login(const FormFields& form) {
  std::string problem;
  const auto profile = LoginProfile::Read(form, problem);
  if (!profile) {
    Reply reply = Reply::Text(200, "incorrect");
    reply.outcome = "incorrect: " + problem;
    return reply;
  }
  const SignIn signIn = store_.players.Login(*profile);
  return Reply::Json(
      {{"uid", signIn.uid}, {"status", signIn.created ? 1 : 0}, {"token", signIn.token}});
}

Reply PlatformEndpoints::UpdatePushToken(const FormFields& form) {
  if (!IsPlayer(form.Value("uid"))) return Reply::Rejected(404, "unknown uid");
  return Accepted();
}

Reply PlatformEndpoints::Refer(const FormFields& form) {
  const std::string uid = form.Value("uid");
  const std::string referrer = form.Value("refer");
  if (!IsPlayer(uid)) return Reply::Rejected(404, "unknown uid");
  if (referrer == uid) return Reply::Rejected(400, "a player cannot refer themselves");
  if (!IsPlayer(referrer)) return Reply::Rejected(404, "unknown referrer");
  return Accepted();
}

Reply PlatformEndpoints::UpdateFriends(const FormFields& form) {
  if (!IsPlayer(form.Value("uid"))) return Reply::Rejected(404, "unknown uid");
  if (form.Value("fbid").empty()) return Reply::Rejected(400, "no fbid");
  return Accepted();
}

Reply PlatformEndpoints::UpdateScore(const FormFields& form) {
  ScoreRecord score{0,
                    form.Value("uid"),
                    form.Value("score"),
                    form.Value("match_id"),
                    form.Value("end"),
                    form.Value("tour_id"),
                    false,
                    {}};
  const auto owner = store_.players.TokenOwner(form.Value("token"));
  int status = 200;
  if (!owner || *owner != score.uid) {
    status = 403;
    score.reason = "token does not belong to uid";
  } else if (!IsInteger(score.score)) {
    status = 400;
    score.reason = "score is not an integer";
  }
  score.accepted = score.reason.empty();
  store_.scores.Record(score);
  return score.accepted ? Accepted() : Reply::Rejected(status, score.reason);
}

}  // namespace server
