// `tolvane --headless --matches 3` against a tolvane-server process: the scores the app reports
// are the scores the platform recorded.
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "engine/app/Engine.h"
#include "engine/net/WebRequest.h"
#include "tests/integration/ChildProcess.h"

namespace {

const std::filesystem::path kBinaries = TOLVANE_BINARY_DIR;

// Uses an engine of its own and steps it by hand, since the request moves forward while the engine
// runs. After ten seconds it stops waiting and returns whatever text the request has, which the
// caller's JSON parse then has to accept.
std::string Fetch(const std::string& url) {
  engine::Engine engine;
  auto request = engine::WebRequest::Get(url);
  request->Send();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!request->IsDone() && std::chrono::steady_clock::now() < giveUp) engine.Step();
  return request->Text();
}

}  // namespace

TEST(TolvaneProcessTest, ThreeMatchesReportTheScoresThePlatformRecorded) {
  // Port 0 lets the system pick a free port, so runs side by side do not collide; the real address
  // is read from the server's first line.
  ChildProcess server({(kBinaries / "tolvane-server").string(), "--port", "0"});
  const std::string listening = server.ReadLine();
  std::smatch address;
  ASSERT_TRUE(std::regex_search(listening, address, std::regex("http://127\\.0\\.0\\.1:[0-9]+")))
      << listening;
  const auto data =
      std::filesystem::temp_directory_path() / ("tolvane-process-" + std::to_string(getpid()));
  // A process id can come round again, so a folder left by an earlier run is cleared first.
  std::filesystem::remove_all(data);

  ChildProcess app({(kBinaries / "tolvane").string(), "--headless", "--matches", "3", "--seed", "5",
                    "--play-seconds", "10", "--api-host", address.str(), "--data-dir",
                    data.string()});
  // The output is read to its end before the exit status is asked for, and doubles as the message
  // if a check fails.
  const std::string report = app.ReadAll();
  ASSERT_EQ(app.Wait(), 0) << report;

  std::vector<std::pair<std::string, std::string>> reported;  // match id, score
  // A line such as "match 1: game wave, match id 12, score 340" yields the pair "12" and "340";
  // the match's running number is not captured.
  const std::regex summary("match [0-9]+: game wave, match id ([0-9]+), score ([0-9]+)");
  for (auto it = std::sregex_iterator(report.begin(), report.end(), summary);
       it != std::sregex_iterator(); ++it) {
    reported.emplace_back((*it)[1], (*it)[2]);
  }
  ASSERT_EQ(reported.size(), 3u) << report;

  const auto scores = nlohmann::json::parse(Fetch(address.str() + "/dev/scores"))["scores"];
  std::vector<std::pair<std::string, std::string>> recorded;
  for (const auto& score : scores) {
    // Only accepted scores count. Both lists hold text and are compared in order, so the platform
    // must list the matches in the order the app played them.
    if (score["accepted"]) recorded.emplace_back(score["match_id"], score["score"]);
  }
  EXPECT_EQ(recorded, reported);
  std::filesystem::remove_all(data);
  std::filesystem::remove_all(data.string() + "-keys");
}

TEST(TolvaneProcessTest, AReplayWithNoRunFileExitsAsOneThatCannotBeReplayed) {
  ChildProcess replay({(kBinaries / "tolvane").string(), "replay"});
  replay.ReadAll();
  // The same status the replay gives for a file it cannot read, distinct from 1 for a score that
  // does not match.
  EXPECT_EQ(replay.Wait(), 2);
}
