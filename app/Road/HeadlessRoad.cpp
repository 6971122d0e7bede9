/*
 * Plays a number of matches from start to end, prints a line for each and returns 0 on success or
 * 1 with the reason. Settings and platform are prepared first, then the engine and the app start,
 * and MatchRoad is stepped until it stops. When the embedded platform was used, the printed scores
 * are also compared with the platform's own record. The first failure found is the one reported.
 */
#include "app/Road/HeadlessRoad.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "app/App.h"
#include "app/EmbeddedPlatform.h"
#include "app/Road/MatchRoad.h"
#include "engine/app/Engine.h"
#include "engine/net/WebRequest.h"
#include "server/PlatformServer.h"
#include "services/settings/Settings.h"

namespace Road {
namespace {

// The platform's own record of a score, fetched from its development endpoint.
std::optional<std::string> CheckRecordedScores(engine::Engine& engine, const std::string& apiHost,
                                               const std::vector<MatchSummary>& summaries) {
  auto request = engine::WebRequest::Get(apiHost + "/dev/scores");
  request->Send();
  // The request is waited for by stepping the engine; the frame limit keeps one that never
  // finishes from hanging the run.
  for (int frame = 0; frame < 100000 && !request->IsDone(); ++frame) engine.Step();
  if (request->Result() != engine::WebRequestResult::Success) {
    return "the platform's record of scores could not be read: " + request->Error();
  }
  // With exceptions off, bad JSON gives a discarded value, which the is_object test below turns
  // away.
  const auto recorded = nlohmann::json::parse(request->Text(), nullptr, false);
  if (!recorded.is_object() || !recorded.contains("scores"))
    return "the platform's record of scores is unreadable";
  // One record vouches for one match only: two matches with the same id and score need two
  // accepted records.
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
  auto settings = services::Settings::Load(options.settings);
  // A host given in the options has to be in the settings before UseIfNone looks at them.
  if (!options.apiHost.empty()) EmbeddedPlatform::PointAt(settings, options.apiHost);
  // Declared before the engine, so it is destroyed after it.
  server::PlatformServer platform({});
  const bool embedded = EmbeddedPlatform::UseIfNone(settings, platform);

  engine::EngineOptions engineOptions;
  engineOptions.dataFolder = options.dataFolder;
  engineOptions.seed = options.seed;
  engine::Engine engine(engineOptions);
  Shell::App::Start(settings);

  MatchRoad road(engine, {options.matches, options.playSeconds, options.screenshots, options.game});
  while (road.Step()) {
  }
  // Printed before the failure is looked at, so matches that did finish still show up in a failed
  // run.
  for (std::size_t i = 0; i < road.Summaries().size(); ++i) {
    const MatchSummary& match = road.Summaries()[i];
    out << fmt::format("match {}: game {}, match id {}, score {}\n", i + 1, match.game,
                       match.matchId, match.score);
  }
  std::optional<std::string> failure = road.Failure();
  // The road also stops without a failure when the app asks to quit: 2 summaries for 3 wanted
  // matches means it quit early.
  if (!failure && static_cast<int>(road.Summaries().size()) < options.matches)
    failure = "the app quit before the last match";
  if (!failure && embedded)
    failure = CheckRecordedScores(engine, settings.apiHost, road.Summaries());
  if (failure) {
    out << "tolvane: " << *failure << "\n";
    return 1;
  }
  return 0;
}

}  // namespace Road
