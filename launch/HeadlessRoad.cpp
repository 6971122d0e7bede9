/*
 * Plays a number of matches without a window and turns the result into an exit code. A Launcher
 * brings up the app on the manual clock, a MatchRoad is stepped until it reports that it is done,
 * and its summaries are printed. With the embedded platform, the summaries are then compared with
 * the scores it recorded, fetched through the same engine, so the launcher has to live until that
 * check is over.
 */
#include "launch/HeadlessRoad.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/net/WebRequest.h"
#include "launch/Launcher.h"
#include "launch/MatchRoad.h"
#include "services/settings/Settings.h"

namespace Launch {
namespace {

using WallClock = std::chrono::steady_clock;

// The platform's own record of scores, fetched from its development endpoint.
std::optional<nlohmann::json> RecordedScores(engine::Engine& engine, const std::string& apiHost,
                                             std::string& error) {
  auto request = engine::WebRequest::Get(apiHost + "/dev/scores");
  request->Send();
  // The limit is 30 real seconds on the steady clock, because the engine's own clock is manual
  // here. The engine is stepped during the wait instead of the thread sleeping.
  const auto giveUp = WallClock::now() + std::chrono::seconds(30);
  while (!request->IsDone() && WallClock::now() < giveUp) engine.Step();
  if (request->Result() != engine::WebRequestResult::Success) {
    error = "the platform's record of scores could not be read: " + request->Error();
    return std::nullopt;
  }
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and so is refused by the next check.
  auto recorded = nlohmann::json::parse(request->Text(), nullptr, false);
  if (!recorded.is_object() || !recorded.contains("scores") || !recorded["scores"].is_array()) {
    error = "the platform's record of scores is unreadable";
    return std::nullopt;
  }
  return recorded["scores"];
}

// The first match whose score the platform has not accepted, if any.
std::optional<std::string> MissingScore(const nlohmann::json& scores,
                                        const std::vector<MatchSummary>& summaries) {
  // A recorded score can vouch for one match only: two matches with the same id and score 300 need
  // two accepted records.
  std::vector<bool> used(scores.size());
  for (const MatchSummary& match : summaries) {
    bool found = false;
    for (std::size_t i = 0; i < used.size() && !found; ++i) {
      const auto& score = scores[i];
      // The record's score is read as a string, so the match's number is compared in decimal form,
      // 120 as "120".
      found = !used[i] && score.value("accepted", false) &&
              score.value("match_id", "") == match.matchId &&
              score.value("score", "") == std::to_string(match.score);
      if (found) used[i] = true;
    }
    if (!found)
      return fmt::format("the platform has no score {} for match {}", match.score, match.matchId);
  }
  return std::nullopt;
}

// The hand-back does not wait for its reply, so the last score may still be on its way when the
// portal is back: look again for a while before calling it missing.
std::optional<std::string> CheckRecordedScores(engine::Engine& engine, const std::string& apiHost,
                                               const std::vector<MatchSummary>& summaries,
                                               double waitSeconds) {
  const auto giveUp = WallClock::now() + std::chrono::duration<double>(waitSeconds);
  for (;;) {
    std::string error;
    const auto scores = RecordedScores(engine, apiHost, error);
    // A record that cannot be read ends the check at once; only a missing score is worth another
    // look.
    if (!scores) return error;
    auto missing = MissingScore(*scores, summaries);
    // The deadline is tested after the look, so even a wait of zero seconds checks the scores
    // once.
    if (!missing || WallClock::now() >= giveUp) return missing;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

}  // namespace

int RunHeadlessRoad(const HeadlessRoadOptions& options, std::ostream& out) {
  Launcher launcher({services::Settings::Load(options.settings), options.apiHost,
                     options.dataFolder, engine::Clock::Mode::Manual, options.seed,
                     options.streamingAssets});
  engine::Engine& engine = launcher.Engine();
  launcher.StartApp();

  MatchRoad road(engine, {options.matches, options.playSeconds, options.screenshots, options.game,
                          options.platformSeconds});
  while (road.Step()) {
  }
  for (std::size_t i = 0; i < road.Summaries().size(); ++i) {
    const MatchSummary& match = road.Summaries()[i];
    out << fmt::format("match {}: game {}, match id {}, score {}\n", i + 1, match.game,
                       match.matchId, match.score);
  }
  std::optional<std::string> failure = road.Failure();
  // The road can end without a failure of its own and still fall short: with 3 matches asked for
  // and 2 summaries, the app quit early, and the newest error in the log is added as the likely
  // cause.
  if (!failure && static_cast<int>(road.Summaries().size()) < options.matches) {
    const auto why = launcher.LastError();
    failure = "the app quit before the last match" + (why ? ": " + *why : std::string());
  }
  // The comparison is limited to the embedded platform, whose address UseIfNone has put in the
  // launcher's settings.
  if (!failure && launcher.UsesEmbeddedPlatform())
    failure = CheckRecordedScores(engine, launcher.Settings().apiHost, road.Summaries(),
                                  options.platformSeconds);
  if (failure) {
    out << "tolvane: " << *failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace Launch
