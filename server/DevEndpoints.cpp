/*
 * Answers the developer requests by turning stored records into JSON and by changing the fault
 * board or the catalogue. Input is checked before anything is changed, so a request refused with
 * status 400 leaves the state as it was. Both fault-changing methods end in Faults, which makes
 * their reply the list as it stands afterwards. No state is held here beyond references to the
 * store and the board, which must outlive this object.
 */
#include "server/DevEndpoints.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

namespace server {

namespace {

Reply Invalid(const std::string& reason) {
  return Reply::Json({{"error", reason}}, 400);
}

// The whole text must be a number from 0 to Fault::kMaxDelay: "250" gives 250, while "250ms" stops
// the parse early and gives nothing, as do "-5" and an empty text.
std::optional<long> Milliseconds(std::string_view text) {
  long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < 0 || value > Fault::kMaxDelay.count()) return std::nullopt;
  return value;
}

// A key that the bridge message and the page carry as it is.
bool IsGameKey(std::string_view key) {
  constexpr std::size_t kLongest = 32;
  return !key.empty() && key.size() <= kLongest && std::ranges::all_of(key, [](char c) {
    // isalnum is undefined for negative values, which a plain char can hold for bytes above 127;
    // hence the cast.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
  });
}

}  // namespace

Reply DevEndpoints::Requests(const FormFields& query) {
  const auto path = query.Find("path");
  // Starting from array() makes an empty result print as [], where a default JSON value would
  // print as null.
  auto list = nlohmann::ordered_json::array();
  for (const auto& record : store_.journal.List(path)) {
    // Fields go out as a list of name and value pairs, not as one object, so repeated names and
    // their order survive.
    auto fields = nlohmann::ordered_json::array();
    for (const auto& [name, value] : record.fields.All()) {
      fields.push_back({{"name", name}, {"value", value}});
    }
    list.push_back({{"id", record.id},
                    {"path", record.path},
                    {"fields", fields},
                    {"outcome", record.outcome}});
  }
  return Reply::Json({{"requests", list}});
}

Reply DevEndpoints::Scores(const FormFields&) {
  auto list = nlohmann::ordered_json::array();
  for (const auto& score : store_.scores.List()) {
    list.push_back({{"id", score.id},
                    {"uid", score.uid},
                    {"score", score.score},
                    {"match_id", score.matchId},
                    {"end", score.end},
                    {"tour_id", score.tourId},
                    {"accepted", score.accepted},
                    {"reason", score.reason}});
  }
  return Reply::Json({{"scores", list}});
}

Reply DevEndpoints::Faults(const FormFields&) {
  auto list = nlohmann::ordered_json::array();
  for (const auto& [path, fault] : faults_.All()) {
    nlohmann::ordered_json entry = {{"path", path}, {"mode", fault.Name()}};
    // Only a delay has a length, so entries of other kinds carry no "ms".
    if (fault.kind == Fault::Kind::Delay) entry["ms"] = fault.delay.count();
    list.push_back(entry);
  }
  return Reply::Json({{"faults", list}});
}

Reply DevEndpoints::SetFault(const FormFields& form) {
  const std::string path = form.Value("path");
  // Keeps these endpoints themselves off the fault board, so that a fault set here does not name
  // the path needed to clear it.
  if (!path.starts_with("/") || path.starts_with("/dev/")) {
    return Invalid("path must be a server path outside /dev/");
  }
  const auto kind = Fault::KindNamed(form.Value("mode"));
  if (!kind) return Invalid("mode must be 500, delay, malformed, incorrect, drop or endless");
  Fault fault{*kind, {}};
  if (*kind == Fault::Kind::Delay) {
    const auto milliseconds = Milliseconds(form.Value("ms"));
    // The 60000 in this text repeats Fault::kMaxDelay and must change along with it.
    if (!milliseconds) return Invalid("ms must be a whole number from 0 to 60000");
    fault.delay = std::chrono::milliseconds(*milliseconds);
  }
  // Replaces an earlier fault at the same path, since the board holds one for each.
  faults_.Set(path, fault);
  return Faults(form);
}

Reply DevEndpoints::ClearFaults(const FormFields& form) {
  // A path field that is present but empty still counts as a path: it clears just that key, not
  // the whole board. Only leaving the field out clears everything.
  if (const auto path = form.Find("path")) {
    faults_.Clear(std::string(*path));
  } else {
    faults_.ClearAll();
  }
  return Faults(form);
}

// Each accepted call adds a new tournament with one open match, even for a key used before; the
// reply carries the new ids.
Reply DevEndpoints::AddMatch(const FormFields& form) {
  const std::string game = form.Value("game");
  if (!IsGameKey(game)) return Invalid("game must be 1 to 32 letters, digits, '-' or '_'");
  const Match match = store_.catalogue.AddMatch(game);
  return Reply::Json({{"match", match.id}, {"tournament", match.tournamentId}, {"game", game}});
}

}  // namespace server
