/*
 * Posts forms for push tokens, referrals and friend lists and checks both the status and the
 * outcome the server records. Two players are signed in before each case, and their uids are
 * filled into the form just before it is sent. Refused requests are recorded like accepted ones,
 * with the reason in the outcome.
 */
#include "ServerFixture.h"

namespace {

struct ServiceCase {
  const char* what;
  const char* path;
  // Fields with "{ann}" and "{bob}" standing for the two players' uids.
  Form form;
  int status;
  const char* outcome;
};

class PlayerServicesTest : public ServerTest, public ::testing::WithParamInterface<ServiceCase> {
 protected:
  // The server hands out the uids at login, after the case table is built, so the table can only
  // hold placeholders. The form is taken by value, which leaves the shared table unchanged. A
  // placeholder is replaced only when it is the whole value, so "{ann},{bob}" would be sent as it
  // stands.
  Form WithUids(Form form) {
    for (auto& [name, value] : form) {
      if (value == "{ann}") value = ann_["uid"];
      if (value == "{bob}") value = bob_["uid"];
    }
    return form;
  }

  // These logins run while the fixture is being built, after its ServerPeer base has started the
  // server and made the client. A member that needs either player's uid has to be declared below
  // them.
  nlohmann::json ann_ = Login("ann@example.com");
  nlohmann::json bob_ = Login("bob@example.com");
};

TEST_P(PlayerServicesTest, AnswersAndRecordsTheFormInWireOrder) {
  const Form form = WithUids(GetParam().form);
  const auto reply = Post(GetParam().path, form);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, GetParam().status);

  const auto records = Recorded(GetParam().path);
  // The two logins of the fixture went to another path, so just the request under test is counted
  // here.
  ASSERT_EQ(records.size(), 1u);
  // The comparison covers names, values and order, and it holds for refused forms as well.
  EXPECT_EQ(FieldsOf(records[0]), form);
  EXPECT_EQ(records[0]["outcome"], GetParam().outcome);
}

// A push token of a single space is accepted, while an empty fbid is refused with 400. An unknown
// player gets 404, whether it is the sender or the referrer, and "1001.0" counts as unknown just
// as "77" does. Referring oneself gets 400, since the player exists but the request makes no
// sense. The outcome texts are compared in full, so a change of wording in the server must be made
// here too.
INSTANTIATE_TEST_SUITE_P(
    Requests, PlayerServicesTest,
    ::testing::Values(ServiceCase{"PushToken",
                                  "/authAPI/v1/updateFCM",
                                  {{"fcm", "fcm-123"}, {"uid", "{ann}"}},
                                  200,
                                  "accepted"},
                      ServiceCase{"PushTokenAfterSignIn",
                                  "/authAPI/v1/updateFCM",
                                  {{"fcm", " "}, {"uid", "{ann}"}},
                                  200,
                                  "accepted"},
                      ServiceCase{"PushTokenUnknownUid",
                                  "/authAPI/v1/updateFCM",
                                  {{"fcm", "x"}, {"uid", "77"}},
                                  404,
                                  "rejected: unknown uid"},
                      ServiceCase{"Referral",
                                  "/authAPI/v1/refer",
                                  {{"uid", "{ann}"}, {"refer", "{bob}"}},
                                  200,
                                  "accepted"},
                      ServiceCase{"SelfReferral",
                                  "/authAPI/v1/refer",
                                  {{"uid", "{ann}"}, {"refer", "{ann}"}},
                                  400,
                                  "rejected: a player cannot refer themselves"},
                      ServiceCase{"UnknownReferrer",
                                  "/authAPI/v1/refer",
                                  {{"uid", "{ann}"}, {"refer", "9999"}},
                                  404,
                                  "rejected: unknown referrer"},
                      ServiceCase{"Friends",
                                  "/authAPI/v1/updateFriends",
                                  {{"uid", "{ann}"}, {"fbid", "10001"}, {"friends", "20001,20002"}},
                                  200,
                                  "accepted"},
                      ServiceCase{"FriendsWithoutFbid",
                                  "/authAPI/v1/updateFriends",
                                  {{"uid", "{ann}"}, {"fbid", ""}, {"friends", "20001"}},
                                  400,
                                  "rejected: no fbid"},
                      ServiceCase{"FriendsUnknownUid",
                                  "/authAPI/v1/updateFriends",
                                  {{"uid", "1001.0"}, {"fbid", "1"}, {"friends", "2"}},
                                  404,
                                  "rejected: unknown uid"}),
    [](const auto& test) { return test.param.what; });

// The body is valid JSON, but this endpoint takes forms only, so the content type alone leads to
// 415. The request still appears in the record with its own outcome.
TEST_F(ServerTest, AFormPostedAsAnotherContentTypeIsRefused) {
  const auto reply =
      client_->Post("/authAPI/v1/updateFCM", R"({"fcm":"x","uid":"1001"})", "application/json");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->status, 415);
  EXPECT_EQ(Recorded("/authAPI/v1/updateFCM")[0]["outcome"], "rejected: not a url-encoded form");
}

}  // namespace
