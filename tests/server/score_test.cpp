/*
 * Posts score forms to updateScore and checks the reply, the stored score records, the request
 * journal and the portal page against each other. A helper builds a form that is accepted for
 * match 42, and the rejection cases each spoil it in one respect. Accepted scores change the
 * server's state: they block a repeat by the same player and can open a new round, so the order of
 * the posts within a test matters.
 */
#include <atomic>
#include <functional>
#include <regex>
#include <thread>

#include "ServerFixture.h"
#include "server/Tokens.h"

namespace {

// The order of the fields is the order on the wire, which the journal test compares, so moving a
// field changes what that test expects.
Form Score(const std::string& token, const std::string& uid, const std::string& score = "120") {
  return {{"token", token},   {"score", score}, {"uid", uid},
          {"match_id", "42"}, {"end", "1"},     {"tour_id", "7"}};
}

// Works on its own copy and changes each field with that name. A name that is not in the form
// leaves it as it was; nothing is appended.
Form With(Form form, const std::string& name, const std::string& value) {
  for (auto& field : form)
    if (field.first == name) field.second = value;
  return form;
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
  // Numbers are stored as the text that was posted, hence the comparison with strings.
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
  // The expected record is the posted form with just the token swapped for its digest, so the
  // other fields must come through unchanged and in order.
  Form expected = Score("sha256:" + server::TokenDigest(token), ann_["uid"]);
  EXPECT_EQ(FieldsOf(records[0]), expected);
  // Searches the complete journal text, so the raw token may not turn up in any other field or
  // request either.
  EXPECT_EQ(GetText("/dev/requests").find(token), std::string::npos);
}

struct RejectedCase {
  const char* what;
  // A function rather than a finished form, because the cases are built before any server runs,
  // while tokens and uids exist only after the fixture has logged both players in.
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
  // A refused form is still stored, as one record with accepted set to false and the reason. The
  // same reason then appears in the journal's outcome.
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
            400, "score is not an integer"},
        RejectedCase{
            "NegativeScore",
            [](const auto& ann, const auto&) { return Score(ann["token"], ann["uid"], "-1"); }, 400,
            "score is out of range (0 to 10000000)"},
        RejectedCase{"HugeScore",
                     [](const auto& ann, const auto&) {
                       // The largest signed 64-bit value still parses as an integer, so it must be
                       // reported as out of range and not as malformed.
                       return Score(ann["token"], ann["uid"], "9223372036854775807");
                     },
                     400, "score is out of range (0 to 10000000)"},
        RejectedCase{"ScoreBeyondTheRange",
                     [](const auto& ann, const auto&) {
                       // The first value past the upper bound of 10000000.
                       return Score(ann["token"], ann["uid"], "10000001");
                     },
                     400, "score is out of range (0 to 10000000)"},
        RejectedCase{"EndIsNotOne",
                     [](const auto& ann, const auto&) {
                       return With(Score(ann["token"], ann["uid"]), "end", "0");
                     },
                     400, "end must be 1"},
        RejectedCase{"UnknownMatch",
                     [](const auto& ann, const auto&) {
                       return With(Score(ann["token"], ann["uid"]), "match_id", "999");
                     },
                     404, "unknown match"},
        RejectedCase{"NoMatch",
                     [](const auto& ann, const auto&) {
                       // With both ids empty the answer is about the match, not about the
                       // tournament.
                       return With(With(Score(ann["token"], ann["uid"]), "match_id", ""), "tour_id",
                                   "");
                     },
                     404, "unknown match"},
        RejectedCase{"AnotherTournamentsId",
                     [](const auto& ann, const auto&) {
                       // Match 42 belongs to tournament 7. Tournament 8 exists too, so the pairing
                       // is what gets refused.
                       return With(Score(ann["token"], ann["uid"]), "tour_id", "8");
                     },
                     400, "match is in another tournament"},
        RejectedCase{"ClosedMatch",
                     [](const auto& ann, const auto&) {
                       // Match 41 is known but no longer open, which gives 409 where the unknown
                       // match 999 gives 404.
                       return With(Score(ann["token"], ann["uid"]), "match_id", "41");
                     },
                     409, "match is closed"}),
    [](const auto& test) { return test.param.what; });

TEST_F(ScoreTest, ARepeatIsRefusedAndTheFirstScoreStands) {
  ASSERT_EQ(Post("/playAPI/v1/updateScore", Score(ann_["token"], ann_["uid"], "120"))->status, 200);
  const auto repeat = Post("/playAPI/v1/updateScore", Score(ann_["token"], ann_["uid"], "999"));
  ASSERT_TRUE(repeat);
  EXPECT_EQ(repeat->status, 409);
  // Another player's score for the same match is a first one.
  EXPECT_EQ(Post("/playAPI/v1/updateScore", Score(bob_["token"], bob_["uid"], "5"))->status, 200);

  const auto scores = GetJson("/dev/scores")["scores"];
  // The records are in order of arrival: Ann's 120, her refused 999, then Bob's 5. Index 1 is
  // therefore the repeat.
  ASSERT_EQ(scores.size(), 3u);
  EXPECT_EQ(scores[1]["accepted"], false);
  EXPECT_EQ(scores[1]["reason"], "a score for this match is already recorded");
  const std::string page =
      GetText("/v2/index.php?token=" + ann_["token"].get<std::string>() + "&match=42&version=3.0");
  EXPECT_NE(page.find(R"(<strong id="finished-score">120</strong>)"), std::string::npos);
}

TEST_F(ScoreTest, RepeatsSentAtOnceCountOnce) {
  std::vector<std::thread> senders;
  std::atomic<int> accepted = 0;
  for (int i = 0; i < 8; ++i) {
    // The loop variable is captured by value because it moves on while the thread runs. Each
    // thread has its own client, so the requests really overlap instead of queueing on one
    // connection.
    senders.emplace_back([&, i] {
      httplib::Client client(server_.BaseUrl());
      const auto reply =
          client.Post("/playAPI/v1/updateScore",
                      EncodeForm(Score(ann_["token"], ann_["uid"], std::to_string(i))),
                      "application/x-www-form-urlencoded");
      // A failed request yields an empty result, so it has to be tested before its status is read.
      if (reply && reply->status == 200) ++accepted;
    });
  }
  // All threads must have finished before the counter is compared and before the locals they refer
  // to go away.
  for (auto& sender : senders) sender.join();
  // Any of the scores 0 to 7 may win, but the check for an earlier score and the storing of the
  // new one must act as one step, or two senders could both get 200.
  EXPECT_EQ(accepted, 1);
}

// A player who has played every round of a tournament still finds one to play.
TEST_F(ScoreTest, AScoreForTheNewestRoundOpensTheNextOneForThatPlayerToPlay) {
  // Collects the match ids offered to a player for tournament 7, in page order. Searching the raw
  // HTML works because this command contains no character that the page escapes.
  const auto plays = [this](const nlohmann::json& player) {
    const std::string page = GetText("/v2/index.php?token=" + player["token"].get<std::string>() +
                                     "&match=&version=3.0");
    std::vector<std::string> found;
    const std::regex play("loadgame~([0-9]+)~7~wave");
    for (auto it = std::sregex_iterator(page.begin(), page.end(), play);
         it != std::sregex_iterator(); ++it)
      found.push_back((*it)[1]);
    return found;
  };
  EXPECT_EQ(plays(ann_), std::vector<std::string>{"42"});
  ASSERT_EQ(Post("/playAPI/v1/updateScore", Score(ann_["token"], ann_["uid"]))->status, 200);
  // Match 42 was the newest round of tournament 7, so Ann's score opens 49, the next free id after
  // 48.
  EXPECT_EQ(plays(ann_), std::vector<std::string>{"49"});
  // Bob has not played 42 yet, so he is offered the old round as well as the new one.
  EXPECT_EQ(plays(bob_), (std::vector<std::string>{"42", "49"}));
  // Bob's score for the older round opens nothing more.
  ASSERT_EQ(Post("/playAPI/v1/updateScore", Score(bob_["token"], bob_["uid"]))->status, 200);
  // With 49 already open, a score for 42 adds no round; otherwise Bob would see 49 and 50 here.
  EXPECT_EQ(plays(bob_), std::vector<std::string>{"49"});
  ASSERT_EQ(
      Post("/playAPI/v1/updateScore", With(Score(ann_["token"], ann_["uid"]), "match_id", "49"))
          ->status,
      200);
  // Now 49 was the newest round, so scoring it opens 50 and Ann again has one to play.
  EXPECT_EQ(plays(ann_), std::vector<std::string>{"50"});
}

}  // namespace
