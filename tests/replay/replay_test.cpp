// Every match is recorded, a seed repeats a headless run, and a replay reaches the recorded
// score or says that it does not.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/Games/Catalogue.h"
#include "launch/HeadlessRoad.h"
#include "launch/MatchRecorder.h"
#include "launch/Replay.h"
#include "launch/RunFile.h"

namespace fs = std::filesystem;

namespace {

class ReplayTest : public ::testing::Test {
 protected:
  ReplayTest() { fs::create_directories(root); }
  ~ReplayTest() override { fs::remove_all(root); }

  // Headless matches of game in the data folder: the run files there, oldest first.
  std::vector<fs::path> Play(const std::string& game, const std::string& folder,
                             std::uint32_t seed, int matches, double playSeconds) {
    Launch::HeadlessRoadOptions options;
    options.game = game;
    options.seed = seed;
    options.matches = matches;
    options.playSeconds = playSeconds;
    options.dataFolder = root / folder;
    std::ostringstream out;
    // An expectation and not an assertion, because gtest's fatal assertions need a function
    // returning void. A failed run therefore still returns, and callers have to check for an empty
    // list.
    EXPECT_EQ(Launch::RunHeadlessRoad(options, out), 0) << out.str();
    std::vector<fs::path> runs;
    if (fs::exists(root / folder / "runs"))
      for (const auto& entry : fs::directory_iterator(root / folder / "runs"))
        runs.push_back(entry.path());
    EXPECT_FALSE(runs.empty()) << out.str();
    // A directory is listed in no set order. The file names begin with a zero-padded number, so
    // sorting by name puts the oldest first.
    std::sort(runs.begin(), runs.end());
    return runs;
  }
  // One short match: its run file.
  fs::path PlayOne(const std::string& game, const std::string& folder) {
    // Seed 5, one match of 6 seconds. Two calls with different folders thus differ only in where
    // they store their data.
    const std::vector<fs::path> runs = Play(game, folder, 5, 1, 6);
    // The last is the newest, which matters when the folder already held run files; an empty path
    // means that the match left none.
    return runs.empty() ? fs::path() : runs.back();
  }

  static nlohmann::json Json(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
  }

  static void Write(const fs::path& file, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before a replay opens it.
    std::ofstream(file, std::ios::binary) << text;
  }

  // What `tolvane replay` says of the files, and its exit status.
  struct Said {
    // 0 when every file reaches its recorded score, 1 for a mismatch, 2 when a file cannot be
    // replayed.
    int status;
    std::string out, err;
  };
  static Said ReplayFiles(const std::vector<fs::path>& files) {
    // Verdicts and errors go to separate streams, so a test can tell a score that differs from a
    // file that was refused.
    std::ostringstream out, err;
    const int status = Launch::RunReplays(files, {}, out, err);
    return {status, out.str(), err.str()};
  }

  const fs::path root =
      fs::temp_directory_path() / ("tolvane-replay-" + std::to_string(::getpid()) + "-" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ReplayTest, EveryGameRepeatsItsScoreFromOneSeedAndItsRunReplaysToIt) {
  for (const Games::CatalogueEntry& game : Games::Catalogue::All()) {
    const std::string key(game.key);
    SCOPED_TRACE(key);
    // Each run gets a folder of its own, so the second does not start from preferences the first
    // one saved.
    const fs::path first = PlayOne(key, key + "-first");
    const fs::path second = PlayOne(key, key + "-second");
    // The failure is already recorded by Play, so the loop goes on to the next game.
    if (first.empty() || second.empty()) continue;
    const auto run = Json(first);
    EXPECT_EQ(run["game"], key);
    EXPECT_EQ(run["score"], Json(second)["score"]) << "two fresh runs of one seed differ";
    for (const char* field : {"version", "match_id", "tour_id", "seeds", "prefs", "input"})
      EXPECT_TRUE(run.contains(field)) << field;

    const Said said = ReplayFiles({first});
    EXPECT_EQ(said.status, 0) << said.out << said.err;
    EXPECT_THAT(said.out, ::testing::HasSubstr(fmt::format(
                              "game {}, match {}, score {} (recorded {}): verified", key,
                              run["match_id"].get<std::string>(), run["score"].get<int>(),
                              run["score"].get<int>())));
  }
}

// Each match of a run begins with whatever the last one left held down, and replays to its score.
TEST_F(ReplayTest, TenMatchesInOneRunEachReplayToTheirScore) {
  const std::vector<fs::path> runs = Play("wave", "ten", 21, 10, 60);
  EXPECT_EQ(runs.size(), 10u);
  const Said said = ReplayFiles(runs);
  EXPECT_EQ(said.status, 0) << said.out << said.err;
  // One line for each file, so ten matches give ten line ends and no other output.
  EXPECT_EQ(std::count(said.out.begin(), said.out.end(), '\n'), 10);
}

TEST_F(ReplayTest, AnEditedScoreIsAMismatchAndBadFilesAreOneLineErrors) {
  const fs::path good = PlayOne("wave", "wave");
  ASSERT_FALSE(good.empty());
  // The raw bytes are kept so that a case below can cut the file in half.
  const std::string text = [&] {
    std::ifstream in(good, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  auto edited = Json(good);
  // The replay still reaches the original score, say 340, while the file now claims 341.
  edited["score"] = edited["score"].get<int>() + 1;
  Write(root / "edited.json", edited.dump());
  // The good file comes first, so one mismatch must set the status even after a match that was
  // verified.
  const Said mismatch = ReplayFiles({good, root / "edited.json"});
  EXPECT_EQ(mismatch.status, 1) << mismatch.out << mismatch.err;
  EXPECT_THAT(mismatch.out, ::testing::HasSubstr("edited.json: game wave"));
  EXPECT_THAT(mismatch.out, ::testing::EndsWith(": MISMATCH\n"));

  auto otherVersion = Json(good);
  otherVersion["version"] = "9.9";
  auto otherGame = Json(good);
  otherGame["game"] = "chess";
  auto noFrames = Json(good);
  noFrames.erase("frame_lengths_ns");
  auto longFrame = Json(good);
  // Each pair is a frame length in nanoseconds and how many frames have it: here three frames of
  // 10^18 ns, or about 31 years each.
  longFrame["frame_lengths_ns"] = {{1'000'000'000'000'000'000LL, 3}};
  auto manyFrames = Json(good);
  // The length is an ordinary sixtieth of a second, but four billion such frames come to more than
  // two years of play, so the count needs a limit of its own.
  manyFrames["frame_lengths_ns"] = {{16'666'667, 4'000'000'000LL}};
  auto badEvent = Json(good);
  // The second number is the event's kind, as in the touch event below; 99 must be refused before
  // it is used as one.
  badEvent["input"] = {{0, 99, 0, 1.0, 1.0}};
  auto badHeld = Json(good);
  badHeld["start"]["held_input"] = {{-1, 0, 1.0, 1.0}};
  auto farFinger = Json(good);
  // Taken from the enum so that the kind stays valid, which leaves the finger number, a million,
  // as the one thing to refuse.
  const int touchBegin = static_cast<int>(engine::InputState::Event::Kind::TouchBegin);
  farFinger["input"] = {{0, touchBegin, 1'000'000, 1.0, 1.0}};
  // Each would keep the replay in one frame: a step that never adds up, a clock far ahead of
  // its steps, a frame of a million steps.
  auto tinyStep = Json(good);
  tinyStep["start"]["fixed_delta_time"] = 1e-30;
  auto clockAhead = Json(good);
  // Moves only the time; the fixed time stays as recorded and falls far behind, which is why the
  // expected message names fixed_time.
  clockAhead["start"]["time"] = 1e7;
  auto manySteps = Json(good);
  // The three values work together: a long frame, sped up, and cut into short steps. The limit has
  // to be on the steps they give per frame, as the expected message says.
  manySteps["start"]["time_scale"] = 100;
  manySteps["start"]["maximum_delta_time"] = 1;
  manySteps["start"]["fixed_delta_time"] = 0.001;
  const struct {
    const char* name;
    std::string content;
    const char* says;
  } cases[] = {
      {"truncated.json", text.substr(0, text.size() / 2), "not JSON"},
      {"words.json", "a match, honestly", "not JSON"},
      {"array.json", "[1, 2]", "not a run file"},
      {"version.json", otherVersion.dump(), "recorded by app version 9.9"},
      {"game.json", otherGame.dump(), "does not carry game 'chess'"},
      {"frames.json", noFrames.dump(), "not a run file"},
      {"event.json", badEvent.dump(), "out of range"},
      {"held.json", badHeld.dump(), "out of range"},
      {"finger.json", farFinger.dump(), "out of range"},
      {"step.json", tinyStep.dump(), "fixed_delta_time is out of range"},
      {"ahead.json", clockAhead.dump(), "fixed_time is out of range"},
      {"steps.json", manySteps.dump(), "steps a frame are out of range"},
      {"long.json", longFrame.dump(), "out of range"},
      {"many.json", manyFrames.dump(), "out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(root / c.name, c.content);
    // The good file goes ahead of the bad one in every case, so refusing a file must not lose the
    // verdict on another.
    const Said said = ReplayFiles({good, root / c.name});
    EXPECT_EQ(said.status, 2);
    EXPECT_THAT(said.out, ::testing::HasSubstr("verified"));  // the good file still is
    EXPECT_THAT(said.err, ::testing::HasSubstr(c.says));
    // Whatever the reason, a refused file gives one line, so a parser's own message may not spill
    // over several.
    EXPECT_EQ(std::count(said.err.begin(), said.err.end(), '\n'), 1) << said.err;
  }
  std::ostringstream out, err;
  // The folder passed here asks for screenshots; ReplayFiles leaves that argument empty.
  EXPECT_EQ(Launch::RunReplays({good}, root / "shots", out, err), 0) << err.str();
  EXPECT_GT(std::distance(fs::directory_iterator(root / "shots"), {}), 0)
      << "a replay with screenshots shows its match";

  const Said missing = ReplayFiles({root / "nowhere.json"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_THAT(missing.err, ::testing::HasSubstr("nowhere.json: cannot be read"));
}

TEST_F(ReplayTest, TheRunsFolderKeepsTheNewestHundred) {
  // The same folder that PlayOne uses below, filled beforehand so that its match is the one that
  // goes over the limit.
  const fs::path runs = root / "kept" / "runs";
  fs::create_directories(runs);
  // The padded numbers 0 to 104 make name order the same as age order, all of them older than a
  // match played now.
  for (int i = 0; i < 105; ++i) Write(runs / fmt::format("run-{:015d}-000001.json", i), "{}");
  // Not a run file, so it must be neither counted towards the limit nor deleted.
  Write(runs / "notes.txt", "mine");
  const fs::path played = PlayOne("rings", "kept");
  ASSERT_FALSE(played.empty());
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(runs)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  // 105 files and the new match make 106 runs. Six go, 100 stay, and the notes bring the folder to
  // 101 names.
  EXPECT_EQ(names.size(), Launch::MatchRecorder::kKeptRuns + 1);
  EXPECT_EQ(names.front(), "notes.txt");
  EXPECT_EQ(names[1], "run-000000000000006-000001.json");  // the six oldest went
  // The match just played sorts last as the newest, so making room did not remove it.
  EXPECT_EQ(fs::path(names.back()), played.filename());
}

}  // namespace
