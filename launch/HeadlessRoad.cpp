#include "launch/HeadlessRoad.h"

#include <fmt/format.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Engine.h"
#include "engine/net/WebRequest.h"
#include "launch/Launcher.h"
#include "launch/MatchRoad.h"
#include "services/settings/Settings.h"

namespace Launch {
namespace {

// The platform's own record of a score, fetched from its development endpoint.
std::optional<std::string> CheckRecordedScores(engine::Engine& engine, const std::string& apiHost,
                                               const std::vector<MatchSummary>& summaries) {
  auto request = engine::WebRequest::Get(apiHost + "/dev/scores");
  request->Send();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) engine.Step();
  if (request->Result() != engine::WebRequestResult::Success) {
    return "the platform's record of scores could not be read: " + request->Error();
  }
  const auto recorded = nlohmann::json::parse(request->Text(), nullptr, false);
  if (!recorded.is_object() || !recorded.contains("scores"))
    return "the platform's record of scores is unreadable";
  std::vector<bool> used(recorded["scores"].size());
  for (const MatchSummary& match : summaries) {
    bool found = false;
    for (std::size_t i = 0; i < used.size() && !found; ++i) {
      const auto& score = recorded["scores"][i];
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

}  // namespace

int RunHeadlessRoad(const HeadlessRoadOptions& options, std::ostream& out) {
  Launcher launcher({services::Settings::Load(options.settings), options.apiHost,
                     options.dataFolder, engine::Clock::Mode::Manual, options.seed});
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
  if (!failure && static_cast<int>(road.Summaries().size()) < options.matches) {
    const auto why = launcher.LastError();
    failure = "the app quit before the last match" + (why ? ": " + *why : std::string());
  }
  if (!failure && launcher.UsesEmbeddedPlatform())
    failure = CheckRecordedScores(engine, launcher.Settings().apiHost, road.Summaries());
  if (failure) {
    out << "tolvane: " << *failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace Launch
