// One match from start to finish against a real tolvane-server: a signed-in start, the portal,
// "loadgame", the game loader, a game, the hand-back and the portal told of the finished match.
#include <gmock/gmock.h>

#include <optional>

#include "app/Shell/GameScenes.h"
#include "app/Shell/SampleWebView.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Time.h"
#include "server/Tokens.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using engine::Prefs;

namespace {

// One string in three places: the key the scene is registered under, the last field of the
// loadgame message, and the scene name the test waits for.
constexpr const char* kGameKey = "road-game";
constexpr int kFinalScore = 77;

// A run that ends on its own: stores its score and asks for the hand-back in one frame.
class RoadGame : public engine::Behaviour {
 public:
  // Game time counted from Awake, so the scene stays active for many frames and the test can catch
  // it before the hand-back replaces it.
  static constexpr float kRunSeconds = 0.5f;
  void Update() override {
    // The latch keeps a second Update, run before the scene is swapped, from storing the score and
    // asking for the hand-back again.
    if (finished_ || engine::Time::GameTime() - started_ < kRunSeconds) return;
    finished_ = true;
    // Stored before the load is requested, so the score is in place when the hand-back scene
    // starts and reads it.
    Prefs::SetInt(Shell::Keys::kPreviousGameScore, kFinalScore);
    engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
  }
  void Awake() override { started_ = engine::Time::GameTime(); }

 private:
  float started_ = 0;
  bool finished_ = false;
};

// Keys the logged fields by name, which loses their order and keeps the last value of a repeated
// name. A test that cares about order has to walk the "fields" array itself.
std::map<std::string, std::string> QueryOf(const nlohmann::json& request) {
  std::map<std::string, std::string> query;
  for (const auto& field : request["fields"]) query[field["name"]] = field["value"];
  return query;
}

}  // namespace

class ShellMatchRoadTest : public ShellTest {
 protected:
  // The game is registered once for the whole suite, before any fixture starts an engine; the
  // callback fills the scene each time it is built.
  static void SetUpTestSuite() {
    Shell::GameScenes::Add(kGameKey, [](engine::Scene&) {
      engine::GameObject::Create("RoadGame")->AddComponent<RoadGame>();
    });
  }
  static void TearDownTestSuite() { Shell::GameScenes::Remove(kGameKey); }

  ShellMatchRoadTest() : ShellTest(Start::SignedInOnServer) {}

  // Sees only the scene that is active after a step, so calls must follow the order of the road: a
  // scene already left is not found again.
  bool Reaches(const std::string& scene) {
    return StepUntil([&] { return ActiveScene() == scene; }, 5);
  }
  nlohmann::json PortalRequests() { return Requests("/v2/index.php"); }
  // Opens a second store on the engine's own data and key folders, so the answer is what was saved
  // there and not what the running engine holds in memory.
  std::string SavedValue(std::string_view key) {
    engine::PreferenceStore saved(Engine().Options().dataFolder, Engine().Options().keyFolder);
    saved.DeclareSecret(std::string(Shell::Keys::kToken));
    return saved.GetString(key);
  }
};

TEST_F(ShellMatchRoadTest, ASignedInStartReachesThePortalWithTokenMatchAndVersion) {
  ASSERT_TRUE(Reaches("Portal"));
  // The scene becomes active before its page request has to be in the server's log, hence a second
  // wait.
  ASSERT_TRUE(StepUntil([&] { return PortalRequests().size() == 1; }));
  const auto query = QueryOf(PortalRequests()[0]);
  // The log gives the token as a digest behind "sha256:", so the expected text is built from the
  // stored token in the same form.
  EXPECT_EQ(query.at("token"),
            "sha256:" + server::TokenDigest(Prefs::GetString(Shell::Keys::kToken)));
  EXPECT_EQ(query.at("match"), "");
  EXPECT_EQ(query.at("version"), "3.0");
  // rfind from position 0 can match only at the very start, so the outcome may carry more text
  // after "served".
  EXPECT_EQ(PortalRequests()[0]["outcome"].get<std::string>().rfind("served", 0), 0u);
}

TEST_F(ShellMatchRoadTest, AMatchGoesFromLoadGameToTheScoreAndBackToThePortal) {
  ASSERT_TRUE(Reaches("Portal"));
  auto portal = Services().Headless().webViews.Latest();
  ASSERT_TRUE(StepUntil([&] { return !portal->IsLoading(); }));

  // Fields are split by "~": match id 42, tour id 7, then the game key. The preferences checked
  // below hold them in that order.
  portal->PostMessage(std::string("loadgame~42~7~") + kGameKey);
  ASSERT_TRUE(Reaches("1"));
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kMatchId), "42");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kTourId), "7");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kScean), kGameKey);
  // By the time the loader's scene is active the ids must also be on disk, not just in memory.
  EXPECT_EQ(SavedValue(Shell::Keys::kMatchId), "42");
  EXPECT_EQ(SavedValue(Shell::Keys::kScean), kGameKey);

  ASSERT_TRUE(Reaches(kGameKey));
  ASSERT_TRUE(Reaches("2"));
  EXPECT_EQ(Prefs::GetInt(Shell::Keys::kPreviousGameScore), kFinalScore);
  const double handBackAt = engine::Time::GameTimeAsDouble();
  // The moment the portal takes over, however long the waits on the server below take.
  std::optional<double> portalAt;
  // Added before the waits on the score, since the portal may load during them. The handler keeps
  // the first load only and writes to a local, so it is removed below while that local still
  // exists.
  engine::EventToken portalLoaded =
      engine::SceneManager::SceneLoaded().Add([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.BuildIndex() == Shell::Scenes::kPortalIndex && !portalAt) {
          portalAt = engine::Time::GameTimeAsDouble();
        }
      });

  ASSERT_TRUE(StepUntil([&] { return Requests("/playAPI/v1/updateScore").size() == 1; }));
  const auto score = Requests("/playAPI/v1/updateScore")[0];
  std::vector<std::string> names;
  for (const auto& field : score["fields"]) names.push_back(field["name"]);
  // Checks the order of the form fields as well as their names, which the map made next cannot
  // show.
  EXPECT_THAT(names, testing::ElementsAre("token", "score", "uid", "match_id", "end", "tour_id"));
  const auto fields = QueryOf(score);
  EXPECT_EQ(fields.at("score"), std::to_string(kFinalScore));
  EXPECT_EQ(fields.at("uid"), Prefs::GetString(Shell::Keys::kUid));
  EXPECT_EQ(fields.at("match_id"), "42");
  EXPECT_EQ(fields.at("end"), "1");
  EXPECT_EQ(fields.at("tour_id"), "7");
  EXPECT_EQ(score["outcome"], "accepted");

  ASSERT_TRUE(Reaches("Portal"));
  engine::SceneManager::SceneLoaded().Remove(portalLoaded);
  ASSERT_TRUE(portalAt);
  // Measured in game time: a hand-back seen at 10.00 must give way to the portal between 11.45 and
  // 11.55.
  EXPECT_NEAR(*portalAt - handBackAt, 1.5, 0.05);
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kMatchId), "");
  EXPECT_EQ(Prefs::GetString(Shell::Keys::kTourId), "");
  ASSERT_TRUE(StepUntil([&] { return PortalRequests().size() == 2; }));
  // The stored match id is already empty here, yet the second portal request still has to name the
  // finished match; the first one carried an empty value.
  EXPECT_EQ(QueryOf(PortalRequests()[1]).at("match"), "42");
}
