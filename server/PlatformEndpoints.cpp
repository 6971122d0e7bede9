/*
 * Answers the platform's form posts from the shared store. Login issues the token that UpdateScore
 * later demands along with the uid it was issued to. Push token, referral and friend updates only
 * have their fields checked before they are accepted. UpdateScore takes the longest path:
 * ScoreProblem judges the form, the score book records the result, and an accepted score can open
 * a further round.
 */
#include "server/PlatformEndpoints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace server {

namespace {

Reply Accepted() {
  return Reply::Json({{"status", 1}});
}

std::string Lower(std::string text) {
  // tolower needs a value in the unsigned char range; a negative char would be undefined
  // behaviour.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// No game of the platform gets anywhere near this; anything above is made up.
constexpr std::int64_t kHighestScore = 10'000'000;

std::optional<std::int64_t> Integer(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12.5" stops at the dot and " 7" or "+7" does not start, so
  // all give nothing, as does a value too large for 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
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
    // The reason goes only into the outcome; the body stays the bare word.
    reply.outcome = "incorrect: " + problem;
    return reply;
  }
  const SignIn signIn = store_.players.Login(*profile);
  // Here status 0 marks a returning player, not a failure as in Reply::Rejected.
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
  // Judged before recording, so a refused score is handed to the book too, with its reason and
  // accepted false.
  const auto [status, problem] = ScoreProblem(form);
  score.reason = problem;
  score.accepted = problem.empty();
  if (!store_.scores.Record(score)) return Reply::Rejected(409, score.reason);
  if (!score.accepted) return Reply::Rejected(status, score.reason);
  // ScoreProblem does not hand back the match it found, so it is looked up again here.
  if (const auto match = store_.catalogue.FindMatch(score.matchId))
    store_.catalogue.OpenNextRoundAfter(*match);
  return Accepted();
}

std::pair<int, std::string> PlatformEndpoints::ScoreProblem(const FormFields& form) {
  // The token comes first, so a caller without the right one learns nothing about matches. The
  // order also sets the status when several things are wrong: a closed match in another tournament
  // gives 400, not 409.
  const auto owner = store_.players.TokenOwner(form.Value("token"));
  if (!owner || *owner != form.Value("uid")) return {403, "token does not belong to uid"};
  const auto points = Integer(form.Value("score"));
  if (!points) return {400, "score is not an integer"};
  if (*points < 0 || *points > kHighestScore)
    return {400, "score is out of range (0 to " + std::to_string(kHighestScore) + ")"};
  if (form.Value("end") != "1") return {400, "end must be 1"};
  const auto match = store_.catalogue.FindMatch(form.Value("match_id"));
  if (!match) return {404, "unknown match"};
  if (match->tournamentId != form.Value("tour_id")) return {400, "match is in another tournament"};
  if (!match->open) return {409, "match is closed"};
  return {200, {}};
}

}  // namespace server
