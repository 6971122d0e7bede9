// What a request may receive and where it may go: bodies bounded by the kind of answer, outside
// addresses held to the web, and a POST that is never sent twice by the transport.
#include <gmock/gmock.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/app/Application.h"
#include "engine/net/WebRequest.h"
#include "server/PlatformServer.h"
#include "tests/engine/net/TestServer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using WallClock = std::chrono::steady_clock;

// What the transport may have queued beyond a bound before it stops reading.
constexpr std::size_t kSlack = std::size_t{8} << 20;

class AnswerBoundsTest : public testing_support::EngineTest {
 protected:
  // C++ destroys this class's members before those of its base, so without this reset the server
  // would go down while the engine was still running.
  void TearDown() override { engine_.reset(); }

  // Sends the request and steps the engine until it is done, for at most 20 seconds of wall time.
  // An overrun is recorded as a failure but the request is still returned, so the caller's checks
  // run on it too. It must not have been sent before.
  std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
    request->Send();
    const auto end = WallClock::now() + std::chrono::seconds(20);
    while (!request->IsDone() && WallClock::now() < end) {
      Engine().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(request->IsDone()) << request->Url();
    return request;
  }

  testing_support::TestServer server;
};

// Builds the expected message from MaximumAnswerBytes itself, so a changed bound needs no change
// in the tests.
std::string TooLarge(WebAnswer answer) {
  return "The answer is larger than " + std::to_string(MaximumAnswerBytes(answer)) + " bytes";
}

TEST_F(AnswerBoundsTest, AnEndlessBodyFailsCleanlyOnceItPassesTheBoundOfItsKind) {
  struct Case {
    std::shared_ptr<WebRequest> request;
    WebAnswer kind;
  };
  // Creating a request does not send it; Finished does that, one case at a time. The kind is
  // repeated beside the request because the loop needs it to look up the bound.
  const std::vector<Case> cases = {
      {WebRequest::Get(server.Url("/endless"), WebAnswer::Reply), WebAnswer::Reply},
      {WebRequest::Post(server.Url("/echo"), WebForm()), WebAnswer::Reply},
      {WebRequest::GetTexture(server.Url("/endless")), WebAnswer::Picture},
      {WebRequest::Get("file:///dev/zero", WebAnswer::Reply), WebAnswer::Reply},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request->Url());
    // The server's counter adds up over all cases, so the difference from here leaves out what
    // earlier cases received.
    const std::size_t sentBefore = server.EndlessBytes();
    const auto request = Finished(c.request);
    if (request->Method() == "POST") {  // a small answer stays well inside the bound
      EXPECT_EQ(request->Result(), WebRequestResult::Success);
      continue;
    }
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), TooLarge(c.kind));
    EXPECT_TRUE(request->Text().empty());
    EXPECT_EQ(request->Texture(), nullptr);
    // The server counts what it sent, not what the client kept, so the limit allows 8 MiB (8388608
    // bytes) on top of the bound for data still under way.
    EXPECT_LT(server.EndlessBytes() - sentBefore, MaximumAnswerBytes(c.kind) + kSlack);
  }
}

TEST_F(AnswerBoundsTest, AnAnnouncedLengthAboveTheBoundFailsBeforeTheBody) {
  // Announces 1073741824 bytes (1 GiB), so the bound for WebAnswer::File has to stay below that
  // for this test to hold.
  const auto request =
      Finished(WebRequest::Get(server.Url("/announced?n=1073741824"), WebAnswer::File));
  EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->Error(), TooLarge(WebAnswer::File));
  // No starting count is needed, as the fixture and its server are new for this test. Fewer than 8
  // MiB sent out of 1 GiB shows that the length alone ended the request.
  EXPECT_LT(server.EndlessBytes(), kSlack);
}

TEST_F(AnswerBoundsTest, AnswersWithinTheBoundArriveWhole) {
  const auto picture = Finished(WebRequest::GetTexture(server.Url("/image.png")));
  EXPECT_EQ(picture->Result(), WebRequestResult::Success);
  const auto slow = Finished(WebRequest::Get(server.Url("/slow"), WebAnswer::Reply));
  EXPECT_EQ(slow->Result(), WebRequestResult::Success);
  EXPECT_EQ(slow->Text().size(), testing_support::TestServer::kSlowSize);
}

TEST_F(AnswerBoundsTest, AddressesFromOutsideReachTheWebOnlyAndNoRedirectLeadsToAFile) {
  const std::string own = "file://" + Application::PersistentDataPath() + "/own.txt";
  std::ofstream(own.substr(7)) << "own";
  struct Case {
    std::string url;
    bool refuseLocalFiles;
    WebRequestResult result;
  };
  // The upper-case scheme must not slip past the refusal. The redirect to a file fails with and
  // without RefuseLocalFiles, while the redirect to /text still succeeds with it.
  const std::vector<Case> cases = {
      {"file:///etc/passwd", true, WebRequestResult::ConnectionError},
      {"FILE:///etc/passwd", true, WebRequestResult::ConnectionError},
      {"file:///dev/zero", true, WebRequestResult::ConnectionError},
      {server.Url("/to-file"), true, WebRequestResult::ConnectionError},
      {server.Url("/to-file"), false, WebRequestResult::ConnectionError},
      {server.Url("/redirect"), true, WebRequestResult::Success},
      {own, false, WebRequestResult::Success},  // the app's own reads
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    auto request = WebRequest::Get(c.url, WebAnswer::Reply);
    if (c.refuseLocalFiles) request->RefuseLocalFiles();
    Finished(request);
    EXPECT_EQ(request->Result(), c.result) << request->Error();
    if (c.result != WebRequestResult::Success) {
      EXPECT_TRUE(request->Text().empty());
    }
  }
}

// The platform records a POST and then drops the connection without a reply; earlier requests
// left a kept-alive connection that the transport would otherwise use and then retry on.
TEST_F(AnswerBoundsTest, APostWhoseConnectionDiesIsRecordedOnceAndNotRetried) {
  server::PlatformServer platform({});
  platform.Start();
  httplib::Client dev(platform.BaseUrl());
  const std::string path = "/playAPI/v1/updateScore";
  // Set once, the fault has to last through all three rounds, since each of them expects its POST
  // to fail.
  ASSERT_TRUE(
      dev.Post("/dev/faults", "path=" + path + "&mode=drop", "application/x-www-form-urlencoded"));
  WebForm form;
  form.AddField("score", "7");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(Finished(WebRequest::Get(platform.BaseUrl() + "/"))->Result(),
              WebRequestResult::Success);
    EXPECT_EQ(
        Finished(WebRequest::Post(platform.BaseUrl() + "/config/v1/getCountries", form))->Result(),
        WebRequestResult::Success);
    const auto post = Finished(WebRequest::Post(platform.BaseUrl() + path, form));
    EXPECT_EQ(post->Result(), WebRequestResult::ConnectionError);
    const auto recorded = dev.Get(("/dev/requests?path=" + path).c_str());
    ASSERT_TRUE(recorded);
    // The platform's record grows by one a round: 1, 2, then 3. A POST sent twice by the transport
    // would already give 2 in the first round.
    EXPECT_EQ(nlohmann::json::parse(recorded->body)["requests"].size(),
              static_cast<std::size_t>(round));
  }
}

}  // namespace
