// The engine's web requests against a real tolvane-server: what the app sees of each endpoint
// and of each fault mode.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "tests/support/PlatformTest.h"

using namespace engine;

class PlatformRequestsTest : public testing_support::PlatformTest {
 protected:
  // Takes the latest request to the path, so one must have been recorded before the call. The
  // fields come as an array of name and value pairs, which keeps their order.
  nlohmann::json RecordedFields(std::string_view path) { return Requests(path).back()["fields"]; }
};

TEST_F(PlatformRequestsTest, FormFieldsReachTheServerInTheOrderAddedAndDecodedIntact) {
  PostForm("/playAPI/v1/updateScore", {{"token", "t"},
                                       {"score", "12"},
                                       {"uid", "1001"},
                                       {"match_id", "42"},
                                       {"end", "a b&c=d~é"},
                                       {"tour_id", "7"}});
  const auto fields = RecordedFields("/playAPI/v1/updateScore");
  std::vector<std::string> names;
  for (const auto& field : fields) names.push_back(field["name"]);
  EXPECT_THAT(names, testing::ElementsAre("token", "score", "uid", "match_id", "end", "tour_id"));
  // The value holds a space, the form's own separators and a non-ASCII letter; any of them left
  // unescaped or decoded wrongly would change it.
  EXPECT_EQ(fields[4]["value"], "a b&c=d~é");
}

// The result speaks of the transfer and not of the content: a body cut off in the middle of its
// JSON is still a success, and finding that out is left to whoever parses it.
TEST_F(PlatformRequestsTest, EachFaultModeReachesTheClientAsTheAppExpects) {
  struct Case {
    const char* mode;
    WebRequestResult result;
    const char* textOrError;
  } cases[] = {
      {"500", WebRequestResult::ProtocolError, ""},
      {"malformed", WebRequestResult::Success, "{\"status\": 1"},
      {"incorrect", WebRequestResult::Success, "incorrect"},
      {"drop", WebRequestResult::ConnectionError, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    SetFault("/config/v1/getCountries", c.mode);
    auto reply = PostForm("/config/v1/getCountries", {{" ", " "}});
    EXPECT_EQ(reply->Result(), c.result) << reply->Error();
    // The expected text applies to the successful modes alone and is compared as a prefix.
    if (c.result == WebRequestResult::Success) {
      EXPECT_THAT(reply->Text(), testing::StartsWith(c.textOrError));
    }
    if (c.result == WebRequestResult::ProtocolError) {
      EXPECT_EQ(reply->ResponseCode(), 500);
    }
  }
}

TEST_F(PlatformRequestsTest, ADelayLongerThanTheTimeoutIsAConnectionError) {
  SetFault("/authAPI/v1/login", "delay", 1500);
  WebForm form;
  form.AddField("email", "a@b.c");
  auto request = WebRequest::Post(Url("/authAPI/v1/login"), form);
  // The 0.3 s limit runs out long before the 1500 ms delay, so no response arrives and there is no
  // status code to report.
  request->SetTimeout(0.3);
  Finish(request);
  EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
  // This is libcurl's own wording for an expired time limit.
  EXPECT_EQ(request->Error(), "Timeout was reached");
}

TEST_F(PlatformRequestsTest, CountryListAndFlagsArriveFromTheServer) {
  auto reply = PostForm("/config/v1/getCountries", {{" ", " "}});
  ASSERT_EQ(reply->Result(), WebRequestResult::Success);
  const auto countries = nlohmann::json::parse(reply->Text());
  ASSERT_FALSE(countries.empty());
  // Searching the serialised text finds the first picture address wherever it sits in the JSON;
  // the address runs up to the next quotation mark.
  const std::string flag = countries.dump();
  const auto start = flag.find("http://");
  ASSERT_NE(start, std::string::npos);
  const auto address = flag.substr(start, flag.find('"', start) - start);
  // The address is fetched just as the server sent it, so the test also shows that the listed
  // flags can be reached and decoded.
  auto picture = Finish(WebRequest::GetTexture(address));
  ASSERT_EQ(picture->Result(), WebRequestResult::Success) << address;
  EXPECT_GT(picture->Texture()->Width(), 0);
}
