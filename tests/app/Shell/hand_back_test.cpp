// The hand-back screen: the score form as the server receives it, once per visit, and the
// return to the portal 1.5 s of game time later.
#include "app/Shell/UpdateScoreScript.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
#include "engine/time/Time.h"
#include "tests/app/Shell/ShellTest.h"

using namespace shell_testing;
using engine::Prefs;

namespace {

// Flattens the "fields" array of one recorded request into name and value pairs, keeping their
// order, so a test can address a field by its position in the form.
std::vector<std::pair<std::string, std::string>> Fields(const nlohmann::json& request) {
  std::vector<std::pair<std::string, std::string>> fields;
  for (const auto& field : request["fields"]) fields.emplace_back(field["name"], field["value"]);
  return fields;
}

}  // namespace

class HandBackTest : public ShellTest {
 protected:
  HandBackTest() { SignIn(); }
  void Enter() {
    engine::SceneManager::LoadScene(Shell::Scenes::kHandBack);
    Frames(1);
  }
  // Reads the recorded requests afresh at each call, so it can be polled inside StepUntil until
  // the expected number has reached the server.
  nlohmann::json Scores() { return Requests("/playAPI/v1/updateScore"); }
};

TEST_F(HandBackTest, FormCarriesTheSixFieldsInOrderAndAMissingScoreIsZero) {
  struct Case {
    std::optional<int> score;
    const char* match;
    const char* tour;
    const char* expectedScore;
  } cases[] = {{120, "42", "7", "120"}, {std::nullopt, "", "", "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedScore);
    // The key is deleted for each case because the second one needs the score to be absent, not
    // zero: ScoreForm() then has to supply the "0" itself.
    Prefs::DeleteKey(Shell::Keys::kPreviousGameScore);
    if (c.score) Prefs::SetInt(Shell::Keys::kPreviousGameScore, *c.score);
    Prefs::SetString(Shell::Keys::kMatchId, c.match);
    Prefs::SetString(Shell::Keys::kTourId, c.tour);
    // Comparing the raw encoding pins the order and the escaping together: a space in the token
    // becomes "+" and "&" becomes "%26". Empty ids still keep their names, as "match_id=" and
    // "tour_id=".
    EXPECT_EQ(Shell::UpdateScoreScript::ScoreForm().Encoded(),
              std::string("token=tok+en%261&score=") + c.expectedScore +
                  "&uid=1001&match_id=" + c.match + "&end=1&tour_id=" + c.tour);
  }
}

TEST_F(HandBackTest, SendsOnceAndReturnsToThePortalAfterOneAndAHalfSecondsOfGameTime) {
  Prefs::SetInt(Shell::Keys::kPreviousGameScore, 55);
  Prefs::SetString(Shell::Keys::kMatchId, "42");
  Prefs::SetString(Shell::Keys::kTourId, "7");
  Enter();
  // The clock is stopped after Enter() because entering the scene sets the scale back to 1; a zero
  // set earlier would not hold the return.
  engine::Time::SetTimeScale(0);
  Frames(120);  // a frozen game clock holds the return
  EXPECT_EQ(ActiveScene(), "2");
  engine::Time::SetTimeScale(1);
  // Enter() has already run one frame, so this makes 86 frames of moving clock, about 1.43 s at 60
  // frames a second. Six more make 92, about 1.53 s, just past the delay. The 120 frozen frames
  // add nothing.
  Frames(85);
  EXPECT_EQ(ActiveScene(), "2");
  Frames(6);
  EXPECT_EQ(ActiveScene(), "Portal");

  ASSERT_TRUE(StepUntil([&] { return Scores().size() == 1; }));
  const auto fields = Fields(Scores()[0]);
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[1], (std::pair<std::string, std::string>{"score", "55"}));
  EXPECT_EQ(fields[3], (std::pair<std::string, std::string>{"match_id", "42"}));
}

TEST_F(HandBackTest, AGameLeftWhilePausedDoesNotHoldTheReturn) {
  engine::Time::SetTimeScale(0);
  Enter();
  // With the frame inside Enter() this is 92 frames, the same span as in the test before, so the
  // scale must have been restored on entry and not some time later.
  Frames(91);
  EXPECT_EQ(ActiveScene(), "Portal");
  EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(HandBackTest, TwoHandBacksInARowSendTwoRequestsForTheSameMatch) {
  Prefs::SetString(Shell::Keys::kMatchId, "42");
  Enter();
  // Comes one frame after the first entry, well before its return to the portal, so the match id
  // is still in the store: opening the portal is what clears it.
  Enter();
  ASSERT_TRUE(StepUntil([&] { return Scores().size() == 2; }));
  EXPECT_EQ(Fields(Scores()[0])[3].second, "42");
  EXPECT_EQ(Fields(Scores()[1])[3].second, "42");
}

// The platform records each score and drops the connection unanswered; the portal loads between
// the hand-backs leave kept-alive connections the transport would otherwise retry the post on.
TEST_F(HandBackTest, ScoresWhoseRepliesAreLostAreSentOnceEach) {
  engine::WebForm fault;
  fault.AddField("path", "/playAPI/v1/updateScore");
  fault.AddField("mode", "drop");
  auto set = engine::WebRequest::Post(server.BaseUrl() + "/dev/faults", fault)->Send();
  // The fault must be in place before the first score is posted, so its own request is waited for.
  ASSERT_TRUE(StepUntil([&] { return set->IsDone(); }));
  Prefs::SetString(Shell::Keys::kMatchId, "42");
  Prefs::SetString(Shell::Keys::kTourId, "7");
  for (std::size_t round = 1; round <= 3; ++round) {
    OpenPortal();
    Enter();
    // Any re-send would happen before the post ends.
    ASSERT_TRUE(StepUntil([&] {
      return ActiveScene() == "Portal" && engine::WebRequests::Current().InFlightCount() == 0;
    }));
    // The count is cumulative: after round 2 it must be 2, and a single re-send would make it 3.
    EXPECT_EQ(Scores().size(), round);
  }
  for (const auto& score : Scores()) EXPECT_EQ(score["outcome"], "fault: drop");
}

TEST_F(HandBackTest, ANetworkDropAbandonsTheReturn) {
  Enter();
  DropNetwork();
  Frames(1);
  EXPECT_EQ(ActiveScene(), "NoNet");
  // Two seconds of frames, longer than the 1.5 s delay, so a return still pending would have
  // replaced the "NoNet" scene by now.
  Frames(120);
  EXPECT_EQ(ActiveScene(), "NoNet");
}
