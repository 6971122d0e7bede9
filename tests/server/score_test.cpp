#include <functional>

#include "ServerFixture.h"
#include "server/Tokens.h"

namespace {

Form Score(const std::string& token, const std::string& uid, const std::string& score = "120") {
  return {{"token", token},   {"score", score}, {"uid", uid},
          {"match_id", "42"}, {"end", "1"},     {"tour_id", "7"}};
}

class ScoreTest : public ServerTest {
 protected:
  nlohmann::json ann_ = Login("ann@example.com");
  nlohmann::json bob_ = Login("bob@example.com");
};

TEST_F(ScoreTest, AcceptsTheTokenOfThePlayerAndRecordsEveryField) {
  const auto reply = Post("/playAPI/v1/updateScore", Score(ann_["token"], ann_["uid"]));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 200);

  const auto scores = GetJson("/dev/scores")["scores"];
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0]["uid"], ann_["uid"]);
  EXPECT_EQ(scores[0]["score"], "120");
  EXPECT_EQ(scores[0]["match_id"], "42");
  EXPECT_EQ(scores[0]["end"], "1");
  EXPECT_EQ(scores[0]["tour_id"], "7");
  EXPECT_EQ(scores[0]["accepted"], true);
}

TEST_F(ScoreTest, JournalKeepsWireOrderAndOnlyTheTokensDigest) {
  const std::string token = ann_["token"];
  Post("/playAPI/v1/updateScore", Score(token, ann_["uid"]));
  const auto records = Recorded("/playAPI/v1/updateScore");
  ASSERT_EQ(records.size(), 1u);
  Form expected = Score("sha256:" + server::TokenDigest(token), ann_["uid"]);
  EXPECT_EQ(FieldsOf(records[0]), expected);
  EXPECT_EQ(GetText("/dev/requests").find(token), std::string::npos);
}

struct RejectedCase {
  const char* what;
  std::function<Form(const nlohmann::json& ann, const nlohmann::json& bob)> form;
  int status;
  const char* reason;
};

class RejectedScoreTest : public ScoreTest, public ::testing::WithParamInterface<RejectedCase> {};

TEST_P(RejectedScoreTest, IsRefusedAndRecordedAsRejected) {
  const auto reply = Post("/playAPI/v1/updateScore", GetParam().form(ann_, bob_));
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, GetParam().status);
  const auto scores = GetJson("/dev/scores")["scores"];
  ASSERT_EQ(scores.size(), 1u);
  EXPECT_EQ(scores[0]["accepted"], false);
  EXPECT_EQ(scores[0]["reason"], GetParam().reason);
  EXPECT_EQ(Recorded("/playAPI/v1/updateScore")[0]["outcome"],
            std::string("rejected: ") + GetParam().reason);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RejectedScoreTest,
    ::testing::Values(
        RejectedCase{
            "OtherPlayersToken",
            [](const auto& ann, const auto& bob) { return Score(bob["token"], ann["uid"]); }, 403,
            "token does not belong to uid"},
        RejectedCase{"UnknownToken",
                     [](const auto& ann, const auto&) { return Score("0123abcd", ann["uid"]); },
                     403, "token does not belong to uid"},
        RejectedCase{"NoToken", [](const auto& ann, const auto&) { return Score("", ann["uid"]); },
                     403, "token does not belong to uid"},
        RejectedCase{
            "NotAnInteger",
            [](const auto& ann, const auto&) { return Score(ann["token"], ann["uid"], "12.5"); },
            400, "score is not an integer"}),
    [](const auto& test) { return test.param.what; });

}  // namespace
