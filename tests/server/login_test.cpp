/*
 * Signs players in through the login endpoint and checks who is created, who is found again and
 * which profiles are turned away. Most tests start from the GoogleProfile form, change one field
 * and post it. A later login, the portal page or the request record then shows what the server
 * kept.
 */
#include "ServerFixture.h"

namespace {

class LoginTest : public ServerTest {};

TEST_F(LoginTest, CreatesThenFindsThePlayerByEmailAndProvider) {
  const auto first = Login("ann@example.com");
  const auto again = Login("ann@example.com", "Ann Renamed");
  Form facebook = GoogleProfile("ann@example.com");
  // The last field is plat. The same email under another provider must be a different player, so
  // its uid differs from the first.
  facebook.back().second = "facebook";
  const auto other = PostJson("/authAPI/v1/login", facebook);

  EXPECT_EQ(first["status"], 1);
  EXPECT_EQ(again["status"], 0);
  EXPECT_EQ(again["uid"], first["uid"]);
  EXPECT_NE(other["uid"], first["uid"]);
  // A second login finds the same player but issues a new token, and the earlier token must go on
  // working, as the portal test checks.
  EXPECT_NE(again["token"], first["token"]);
  EXPECT_TRUE(first["uid"].is_string());
  EXPECT_TRUE(first["status"].is_number_integer());
  EXPECT_EQ(first["token"].get<std::string>().size(), 32u);
}

TEST_F(LoginTest, EveryIssuedTokenOpensThePortalAsItsPlayer) {
  const auto first = Login("ann@example.com", "Ann Lee");
  const auto second = Login("ann@example.com", "Ann Lee");
  for (const auto& reply : {first, second}) {
    const std::string page = GetText("/v2/index.php?token=" + reply["token"].get<std::string>());
    // The page carries the uid in a data-uid attribute. The search includes the closing quote, so
    // uid 12 would not match a page for 123.
    EXPECT_NE(page.find(R"(data-uid=")" + reply["uid"].get<std::string>() + '"'),
              std::string::npos);
  }
}

TEST_F(LoginTest, RecordsTheFormInWireOrder) {
  Login("ann@example.com");
  const auto records = Recorded("/authAPI/v1/login");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(FieldsOf(records[0]), GoogleProfile("ann@example.com"));
  EXPECT_EQ(records[0]["outcome"], "accepted");
}

struct IncorrectCase {
  const char* what;
  const char* field;
  std::string value;
};

class IncorrectLoginTest : public ServerTest,
                           public ::testing::WithParamInterface<IncorrectCase> {};

TEST_P(IncorrectLoginTest, AnswersIncorrectAndCreatesNoPlayer) {
  Form profile = GoogleProfile("ann@example.com");
  for (auto& [name, value] : profile) {
    // Only the value is replaced and the field stays in its place, so each case differs from a
    // valid profile in one value.
    if (name == GetParam().field) value = GetParam().value;
  }
  const auto reply = Post("/authAPI/v1/login", profile);
  ASSERT_TRUE(reply);
  // A refused login still answers with status 200, so a client can tell it from a success only by
  // the body.
  EXPECT_EQ(reply->status, 200);
  EXPECT_EQ(reply->body, "incorrect");
  EXPECT_EQ(Login("ann@example.com")["status"], 1) << "the rejected login created the player";
  // Searching backwards from position 0 tests for a prefix, so the reason after it may vary. The
  // refused login is the older of the two records, hence index 0.
  EXPECT_EQ(Recorded("/authAPI/v1/login")[0]["outcome"].get<std::string>().rfind("incorrect: ", 0),
            0u);
}

// The provider name is matched with its case: "Gmail" is accepted in the base profile, "gmail" is
// not.
INSTANTIATE_TEST_SUITE_P(
    Profiles, IncorrectLoginTest,
    ::testing::Values(IncorrectCase{"NoEmail", "email", ""},
                      IncorrectCase{"NoAt", "email", "ann.example.com"},
                      IncorrectCase{"TwoAts", "email", "ann@@example.com"},
                      IncorrectCase{"NothingBeforeAt", "email", "@example.com"},
                      IncorrectCase{"Space", "email", "ann lee@example.com"},
                      IncorrectCase{"UnknownProvider", "plat", "Twitter"},
                      IncorrectCase{"LowerCaseGmail", "plat", "gmail"},
                      IncorrectCase{"ScriptPicture", "picture", "javascript:alert(1)"},
                      IncorrectCase{"ControlCharacter", "name", "Ann\nLee"},
                      IncorrectCase{"TooLong", "name", std::string(5000, 'a')}),
    [](const auto& test) { return test.param.what; });

TEST_F(LoginTest, AMissingEmailFieldIsIncorrect) {
  Form profile = GoogleProfile("ann@example.com");
  // This removes the field altogether, unlike the NoEmail case, which sends it with an empty
  // value.
  std::erase_if(profile, [](const auto& field) { return field.first == "email"; });
  EXPECT_EQ(Post("/authAPI/v1/login", profile)->body, "incorrect");
}

TEST_F(LoginTest, AnEmptyPictureIsAccepted) {
  Form profile = GoogleProfile("ann@example.com");
  // Index 5 is the picture in GoogleProfile. An empty one is fine, although a javascript: address
  // is refused.
  profile[5].second = "";
  EXPECT_TRUE(PostJson("/authAPI/v1/login", profile).contains("token"));
}

}  // namespace
