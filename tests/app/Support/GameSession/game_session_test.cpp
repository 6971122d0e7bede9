/*
 * Tests the game session singleton from reading its JSON configuration to spending its pause
 * quota. Tests install a configuration first and only then touch the session, because it is read
 * on first use. Pause time follows engine time, which the tests advance with RunSeconds, so long
 * pauses need no real waiting. Quota and configuration last until the engine restarts, so a test
 * that needs a fresh session partway through calls RestartEngine.
 */
#include <chrono>
#include <filesystem>
#include <iterator>
#include <regex>
#include <thread>

#include "app/Support/GameSession/FruitSliceSessionData.h"
#include "app/Support/GameSession/Vantor_GameResult.h"
#include "app/Support/GameSession/Vantor_GameSession.h"
#include "app/Support/Utils/AppResources.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using Kivora::GameData::FruitSliceSessionData;
using Support::GameSession::Vantor_GameSession;

// The configuration the session sees is whatever "Configurations/session_config" holds when
// it is first asked for; each test installs its own.
class GameSessionTest : public testing_support::EngineTest {
 protected:
  static void UseConfig(std::string_view json) {
    static std::vector<std::string> texts;  // embedded files point into these
    texts.emplace_back(json);
    const auto& text = texts.back();
    static std::vector<engine::EmbeddedFile> files;
    files.assign(1, {"Configurations/session_config.json",
                     {reinterpret_cast<const unsigned char*>(text.data()), text.size()}});
    engine::Resources::AddBuiltInFiles(files);
  }
  static Vantor_GameSession& Session() { return Vantor_GameSession::Instance(); }
  void Pause(double seconds) {
    Session().PauseGameSession();
    Engine().RunSeconds(seconds);
    Session().ResumeGameSession();
  }
};

TEST_F(GameSessionTest, ShippedConfigurationReadsAsATimedGameOverTheNineHolders) {
  engine::Resources::AddBuiltInFiles(AppResources());
  const auto data = Session().GetSessionData<FruitSliceSessionData>();
  EXPECT_TRUE(data.IsTimedGameplay);
  EXPECT_GT(data.Lives, 0);
  std::set<std::string> shapes;
  for (const auto& level : data.LevelData)
    if (level) shapes.insert(level->Shape);
  EXPECT_EQ(shapes, (std::set<std::string>{"Circle", "Square", "Rectangle", "Triangle", "Bat",
                                           "HourGlass", "XMark", "Star", "Arrow"}));
}

TEST_F(GameSessionTest, FirstUseLogsTheRawConfiguration) {
  UseConfig(R"({"Lives": 2})");
  // The bare call is the first use, which creates the session and writes the log line.
  Session();
  EXPECT_TRUE(engine::Log::Contains("Session Response: Initialized. RawConfig: {\"Lives\": 2}"));
}

// A null for MaxTime leaves the default of 0. A null inside LevelData is kept as an empty entry,
// so the list still has two elements and later levels keep their index.
TEST_F(GameSessionTest, KeysMatchWithoutCaseAndNullsKeepDefaults) {
  UseConfig(R"({"lives": 3, "SCOREVALUE": 7, "MaxTime": null, "Unknown": 1,
               "LevelData": [null, {"rotation": [90, -45], "duration": 1.5,
                                    "rotationStyle": "Out", "shape": "Star"}]})");
  const auto data = Session().GetSessionData<FruitSliceSessionData>();
  EXPECT_EQ(data.Lives, 3);
  EXPECT_EQ(data.ScoreValue, 7);
  EXPECT_EQ(data.MaxTime, 0);
  ASSERT_EQ(data.LevelData.size(), 2u);
  EXPECT_FALSE(data.LevelData[0]);
  EXPECT_EQ(data.LevelData[1]->Rotation, (std::vector<float>{90, -45}));
  EXPECT_EQ(data.LevelData[1]->Shape, "Star");
  EXPECT_TRUE(engine::Log::Contains(
      "Session Response: Returning Session Info: Kivora.GameData.FruitSliceSessionData"));
}

// The configured SessionId serves only as a prefix for 32 hex digits, and the configured StartTime
// of 5 is replaced by the current time. The tolerance of 2 seconds covers the clock moving on
// between the call and the check.
TEST_F(GameSessionTest, EachCallGetsTheConfiguredPrefixAndAFreshId) {
  UseConfig(R"({"SessionId": "kv-", "StartTime": 5})");
  const auto first = Session().GetSessionData<FruitSliceSessionData>();
  const auto second = Session().GetSessionData<FruitSliceSessionData>();
  const std::regex form("kv-[0-9a-f]{32}");
  EXPECT_TRUE(std::regex_match(first.SessionId, form)) << first.SessionId;
  EXPECT_TRUE(std::regex_match(second.SessionId, form));
  EXPECT_NE(first.SessionId, second.SessionId);
  EXPECT_NEAR(static_cast<double>(first.StartTime), static_cast<double>(std::time(nullptr)), 2);
}

TEST_F(GameSessionTest, WithoutAPrefixTheIdIsThirtyTwoHexDigits) {
  UseConfig("{}");
  EXPECT_TRUE(std::regex_match(Session().GetSessionData<FruitSliceSessionData>().SessionId,
                               std::regex("[0-9a-f]{32}")));
}

TEST_F(GameSessionTest, InvalidConfigurationFailsWithTheReadersError) {
  UseConfig(R"({"Lives": "many"})");
  EXPECT_THROW(Session().GetSessionData<FruitSliceSessionData>(), nlohmann::json::exception);
  UseConfig("not json");
  // The session has already read the first text, so the malformed one is only seen by a session
  // created after a restart.
  RestartEngine();
  EXPECT_THROW(Session().GetSessionData<FruitSliceSessionData>(), nlohmann::json::exception);
}

struct PauseCase {
  std::vector<double> pauses;
  int remaining;
};

class PauseQuotaTest : public GameSessionTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseQuotaTest, EachPauseCostsItsWholeSeconds) {
  UseConfig("{}");
  for (const double seconds : GetParam().pauses) Pause(seconds);
  EXPECT_EQ(Session().remainingPauseTime(), GetParam().remaining);
}

// The quota is 10 seconds and each pause is rounded down by itself: three pauses of 0.9 cost
// nothing, although together they last 2.7. Pauses of 1.0 and 1.5 cost 1 each and leave 8. Longer
// totals, such as 4 + 4 + 4, stop at 0 and do not go negative.
INSTANTIATE_TEST_SUITE_P(Cases, PauseQuotaTest,
                         ::testing::Values(PauseCase{{0.9}, 10}, PauseCase{{2.7}, 8},
                                           PauseCase{{0.9, 0.9, 0.9}, 10}, PauseCase{{1.0, 1.5}, 8},
                                           PauseCase{{4, 4, 4}, 0}, PauseCase{{30}, 0}));

// Two pauses leave 10 - 4 - 4 = 2 seconds, which the third uses up, logging the message once. Two
// more seconds of pause add nothing. Resuming with an empty quota reports it again, which is why
// both the message and the event are counted twice at the end.
TEST_F(GameSessionTest, UsedUpQuotaStopsTheTimerAndRaisesTheEvent) {
  UseConfig("{}");
  std::atomic<int> ended = 0;
  auto token = Vantor_GameSession::OnPauseTimerEnd.Add([&] { ++ended; });
  Pause(4);
  Pause(4);
  Session().PauseGameSession();
  Engine().RunSeconds(2);
  EXPECT_EQ(Session().remainingPauseTime(), 0);
  EXPECT_EQ(engine::Log::Count("Session Response: Session max pause time exceeded."), 1);
  Engine().RunSeconds(2);
  EXPECT_EQ(Session().remainingPauseTime(), 0);
  Session().ResumeGameSession();
  EXPECT_TRUE(engine::Log::Contains("Session Response: Session resumed at: "));
  EXPECT_TRUE(engine::Log::Contains("\nRemaining pause time: 0"));
  EXPECT_EQ(engine::Log::Count("Session Response: Session max pause time exceeded."), 2);
  EXPECT_EQ(ended, 2);
  // The event is a static member and the handler refers to a local variable, so it must not stay
  // registered after the test.
  Vantor_GameSession::OnPauseTimerEnd.Remove(token);
}

TEST_F(GameSessionTest, TimerThreadEndsWhenTheQuotaIsUsedUp) {
  UseConfig("{}");
  const auto threads = [] {
    // Linux lists one entry here for each thread of the process.
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return std::distance(begin(tasks), end(tasks));
  };
  // Created before the baseline is taken, so threads started along with the session are not
  // mistaken for the timer.
  Session();
  const auto before = threads();
  Session().PauseGameSession();
  Engine().RunSeconds(0.5);
  EXPECT_EQ(threads(), before + 1);
  Engine().RunSeconds(11);
  EXPECT_EQ(Session().remainingPauseTime(), 0);
  // The thread leaves on its own once its last tick has returned.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // The thread's exit does not follow engine time, so this polls in real time, with a limit that
  // lets the test fail instead of hang.
  while (threads() > before && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(threads(), before);
}

// Asking for new session data starts another game but does not refill the quota: 10 - 6 leaves 4.
// Only the restart brings back the full amount.
TEST_F(GameSessionTest, QuotaCarriesOverToTheNextGameOfTheRun) {
  UseConfig("{}");
  Pause(6);
  Session().GetSessionData<FruitSliceSessionData>();
  EXPECT_EQ(Session().remainingPauseTime(), 4);
  RestartEngine();
  EXPECT_EQ(Session().remainingPauseTime(), Vantor_GameSession::MaxPauseTime);
}

// The second pause is still logged, hence two lines. A single timer charges 1 second for 1.2 and
// leaves 9, where two would leave 8.
TEST_F(GameSessionTest, PauseAndResumeLogTheirLines) {
  UseConfig("{}");
  Session().PauseGameSession();
  Session().PauseGameSession();  // already counting: no second timer
  Engine().RunSeconds(1.2);
  Session().ResumeGameSession();
  EXPECT_EQ(engine::Log::Count("Session Response: Session paused at: "), 2);
  EXPECT_TRUE(engine::Log::Contains("\nRemaining pause time: 9"));
}

// Comparing the whole string pins down the key order and the lack of spaces as well as the values.
TEST(GameResultTest, TextFormIsCompactJsonInFieldOrder) {
  const Support::GameSession::Vantor_GameResult result("s1", 100, 160, 42);
  EXPECT_EQ(result.ToString(), R"({"SessionId":"s1","StartTime":100,"EndTime":160,"Score":42})");
}

}  // namespace
