/*
 * Runs web requests against a real loopback server, local files and a port that refuses
 * connections, and checks the result, code, error text and body they end with. A request is
 * created, may be given a timeout and callbacks, and is then sent once; it finishes while the test
 * steps engine frames, except for the blocking HEAD, which needs none. FramesUntil drives those
 * frames and Finished wraps it for the plain cases. The server's own counters show what really
 * reached it and which transfers were cut off.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/app/Application.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "engine/time/Time.h"
#include "tests/engine/net/TestServer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/RefusingPort.h"

using namespace engine;
using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

namespace {

using WallClock = std::chrono::steady_clock;

using testing_support::RefusingPort;

// Journals what happens to a request together with the frame number, so a test can compare the
// order and the frame of a callback and of a resumed routine.
struct Host : Behaviour {
  std::vector<std::string> journal;
  // Called with "sent" in frame 0, this adds "sent@0".
  void Note(const std::string& what) {
    journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
  }
  // The url is taken by value because a coroutine keeps its own copy of such parameters, while a
  // reference could dangle once the caller's temporary is gone.
  Routine Fetch(std::string url) {
    const auto request = WebRequest::Get(std::move(url));
    request->OnCompleted([this](WebRequest&) { Note("completed"); });
    Note("sent");
    // The routine is suspended here until the request is done; the text noted afterwards is
    // therefore the full answer.
    co_await request->Send();
    Note(request->Text());
  }
};

}  // namespace

class WebRequestTest : public testing_support::EngineTest {
 protected:
  // The engine goes first, closing its kept-alive connections, so the server stops at once.
  void TearDown() override { engine_.reset(); }

  // Steps frames, each a little apart in wall time, until the condition holds (true) or
  // wallSeconds have passed (false).
  bool FramesUntil(const std::function<bool()>& condition, double wallSeconds = 5) {
    const auto end = WallClock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is checked before the deadline and before any step, so one that already holds
    // succeeds without running a frame.
    while (!condition()) {
      if (WallClock::now() > end) return false;
      Engine().Step();
      // Gives the transfer real time to move on between frames instead of spinning through
      // thousands of them.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  // Sends a request that has not been sent yet and waits with the default limit of 5 seconds. On a
  // timeout it records a failure and still returns the request.
  std::shared_ptr<WebRequest> Finished(std::shared_ptr<WebRequest> request) {
    request->Send();
    EXPECT_TRUE(FramesUntil([&] { return request->IsDone(); })) << request->Url();
    return request;
  }
  std::string Url(std::string_view path) const { return server.Url(path); }

  testing_support::TestServer server;
};

TEST_F(WebRequestTest, ReportsEachKindOfOutcome) {
  const RefusingPort refusing;
  const std::string folder = Application::PersistentDataPath();
  // The temporary stream closes, and so flushes, at the end of this statement, before the request
  // for the file is sent.
  std::ofstream(folder + "/local file.txt") << "on disk";
  struct Case {
    std::string url;
    WebRequestResult result;
    long code;
    std::string error;
    std::string text;
  };
  // A protocol error keeps the status code and the body of the answer, while a connection error
  // has code 0 and no text. A file read succeeds with code 0 too, because no HTTP status is
  // involved, and %20 in its address stands for the space in the file's name.
  const std::vector<Case> cases = {
      {Url("/text"), WebRequestResult::Success, 200, "", "hello"},
      {Url("/redirect"), WebRequestResult::Success, 200, "", "hello"},
      {Url("/status/500"), WebRequestResult::ProtocolError, 500,
       "HTTP/1.1 500 Internal Server Error", "status 500"},
      {Url("/status/404"), WebRequestResult::ProtocolError, 404, "HTTP/1.1 404 Not Found",
       "status 404"},
      {refusing.Url(), WebRequestResult::ConnectionError, 0, "Couldn't connect to server", ""},
      {"", WebRequestResult::ConnectionError, 0, "URL using bad/illegal format or missing URL", ""},
      {"gopher://127.0.0.1/", WebRequestResult::ConnectionError, 0, "Unsupported protocol", ""},
      {"file://" + folder + "/local%20file.txt", WebRequestResult::Success, 0, "", "on disk"},
      {"file:///no/such/file", WebRequestResult::ConnectionError, 0, "Couldn't read a file:// file",
       ""},
  };
  for (const auto& c : cases) {
    const auto request = Finished(WebRequest::Get(c.url));
    EXPECT_EQ(request->Result(), c.result) << c.url;
    EXPECT_EQ(request->ResponseCode(), c.code) << c.url;
    EXPECT_EQ(request->Error(), c.error) << c.url;
    EXPECT_EQ(request->Text(), c.text) << c.url;
  }
}

TEST_F(WebRequestTest, PostsFormFieldsInOrderUrlEncoded) {
  WebForm form;
  form.AddField("z", "1");
  form.AddField("score", 42);
  form.AddField("m m", "x&y=\xC3\xBC/~+");
  form.AddField(" ", " ");
  form.AddField("empty", "");
  // Makes the body large, since some HTTP clients send an Expect header and wait before a large
  // body; hadExpectHeader is checked below for that.
  form.AddField("long", std::string(5000, 'a'));
  const auto request = Finished(WebRequest::Post(Url("/echo"), form));

  EXPECT_EQ(request->Result(), WebRequestResult::Success);
  // Spaces become plus signs, so the field " " with the value " " is sent as "+=+". Other special
  // bytes become percent codes: "&" is %26, "~" is %7E, and the two UTF-8 bytes C3 BC become
  // %C3%BC.
  const std::string wire =
      "z=1&score=42&m+m=x%26y%3D%C3%BC%2F%7E%2B&+=+&empty=&long=" + std::string(5000, 'a');
  EXPECT_EQ(request->Text(), "application/x-www-form-urlencoded\n" + wire);
  const auto received = server.LastEcho();
  EXPECT_EQ(received.method, "POST");
  EXPECT_FALSE(received.hadExpectHeader);
  EXPECT_THAT(received.fields, testing::Contains(Pair("m m", "x&y=\xC3\xBC/~+")));
  EXPECT_THAT(received.fields, testing::Contains(Pair(" ", " ")));
}

TEST_F(WebRequestTest, HeadAsksForHeadersOnly) {
  const auto request = Finished(WebRequest::Head(Url("/text")));
  EXPECT_EQ(request->Result(), WebRequestResult::Success);
  EXPECT_EQ(request->ResponseCode(), 200);
  EXPECT_EQ(request->Text(), "");
  // The server's own log proves that HEAD was sent, as a GET whose body was thrown away would look
  // the same to the checks above.
  EXPECT_THAT(server.Methods(), ElementsAre("HEAD /text"));
}

TEST_F(WebRequestTest, BlockingHeadIsDoneWhenItReturns) {
  const RefusingPort refusing;
  struct Case {
    std::string url;
    WebRequestResult result;
    long code;
  };
  const std::vector<Case> cases = {
      {Url("/text"), WebRequestResult::Success, 200},
      {Url("/status/404"), WebRequestResult::ProtocolError, 404},
      {refusing.Url(), WebRequestResult::ConnectionError, 0},
      {Url("/sleep?ms=3000"), WebRequestResult::ConnectionError, 0},
  };
  for (const auto& c : cases) {
    // The 0.3 seconds are the time limit of the call, so the answer that takes 3000 ms ends as a
    // connection error with code 0.
    const auto request = WebRequest::HeadBlocking(c.url, 0.3);
    EXPECT_EQ(request->Result(), c.result) << c.url;
    EXPECT_EQ(request->ResponseCode(), c.code) << c.url;
  }
  // No frame was stepped, so the requests were completed inside the calls themselves.
  EXPECT_EQ(Time::FrameCount(), 0);
}

TEST_F(WebRequestTest, TimeoutsEndSlowRequestsAsConnectionErrors) {
  // Applies to requests without a timeout of their own. Here byDefault gets 0.3 seconds,
  // ownTimeout 0.1, and roomy 5, which is ample for an answer after 100 ms.
  WebRequests::Current().SetDefaultTimeout(0.3);
  const auto byDefault = WebRequest::Get(Url("/sleep?ms=3000"));
  const auto ownTimeout = WebRequest::Get(Url("/sleep?ms=3000"));
  ownTimeout->SetTimeout(0.1);
  const auto roomy = WebRequest::Get(Url("/sleep?ms=100"));
  roomy->SetTimeout(5);
  for (const auto& request : {byDefault, ownTimeout, roomy}) request->Send();

  ASSERT_TRUE(FramesUntil([&] { return ownTimeout->IsDone(); }));
  // The two limits lie 0.2 seconds apart, which is the margin this check has on a slow machine.
  EXPECT_FALSE(byDefault->IsDone());
  ASSERT_TRUE(FramesUntil([&] { return byDefault->IsDone() && roomy->IsDone(); }));
  for (const auto& request : {byDefault, ownTimeout}) {
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->Error(), "Timeout was reached");
  }
  EXPECT_EQ(roomy->Text(), "slept");
}

TEST_F(WebRequestTest, RefusesTimeoutsThatAreNoDuration) {
  const auto request = WebRequest::Get(Url("/text"));
  // NaN needs a case of its own because every ordering comparison with it is false, so a bare test
  // for "zero or less" would let it through.
  for (const double seconds : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_THROW(request->SetTimeout(seconds), std::invalid_argument) << seconds;
    EXPECT_THROW(WebRequests::Current().SetDefaultTimeout(seconds), std::invalid_argument)
        << seconds;
  }
  request->Send();
  // One second is a valid duration, so this throw comes from the request having been sent. The
  // type alone would not tell, as std::invalid_argument is itself a std::logic_error.
  EXPECT_THROW(request->SetTimeout(1), std::logic_error);
  EXPECT_THROW(request->Send(), std::logic_error);
}

TEST_F(WebRequestTest, DownloadProgressRisesToOne) {
  const auto request = WebRequest::Get(Url("/slow"))->Send();
  std::vector<float> seen;
  ASSERT_TRUE(FramesUntil([&] {
    // Sampling before asking IsDone puts the value of the finished request into the list as well.
    seen.push_back(request->DownloadProgress());
    return request->IsDone();
  }));
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // A value strictly between the ends shows that progress was reported during the transfer and did
  // not just jump from 0 to 1.
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](float p) { return p > 0.1f && p < 0.9f; }));
  EXPECT_EQ(request->DownloadProgress(), 1.0f);
  ASSERT_EQ(request->Bytes().size(), testing_support::TestServer::kSlowSize);
  // Checks 66 of the 65536 bytes. The step is odd, so the samples fall at changing places in the
  // pattern, which repeats every 256 bytes; offset 997, for example, must hold 6979 modulo 256,
  // which is 67.
  for (std::size_t i = 0; i < request->Bytes().size(); i += 997) {
    EXPECT_EQ(request->Bytes()[i], testing_support::TestServer::SlowByte(i)) << i;
  }
}

TEST_F(WebRequestTest, AbortEndsTheTransferAndStillCallsBack) {
  const auto request = WebRequest::Get(Url("/slow"));
  std::vector<std::string> calls;
  request->OnCompleted([&](WebRequest& done) { calls.push_back(done.Error()); });
  request->Send();
  // Waits for the first bytes, so that the abort hits a transfer that is under way.
  ASSERT_TRUE(FramesUntil([&] { return request->DownloadProgress() > 0; }));

  request->Abort();
  EXPECT_TRUE(request->IsDone());
  EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
  // No frame has run since Abort, so the callback was made within that call.
  EXPECT_THAT(calls, ElementsAre("Request aborted"));
  EXPECT_EQ(WebRequests::Current().InFlightCount(), 0u);
  // The server notices the closed connection on its own thread and in its own time, hence the
  // wait.
  EXPECT_TRUE(FramesUntil([&] { return server.CutStreams() == 1; }));
  // Aborting a request that is already done must not call back a second time.
  request->Abort();
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WebRequestTest, DisposeDropsTheCallbacksAndTheAnswer) {
  const auto inFlight = WebRequest::Get(Url("/slow"));
  int calls = 0;
  inFlight->OnCompleted([&](WebRequest&) { ++calls; });
  inFlight->Send();
  // Finishing this request steps frames, which also lets the slow transfer get going before it is
  // disposed.
  const auto finished = Finished(WebRequest::Get(Url("/text")));

  inFlight->Dispose();
  finished->Dispose();
  EXPECT_TRUE(FramesUntil([&] { return server.CutStreams() == 1; }));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(WebRequests::Current().InFlightCount(), 0u);
  EXPECT_EQ(finished->Text(), "");
  // Disposing drops the text but leaves the progress of a finished request at 1.
  EXPECT_EQ(finished->DownloadProgress(), 1.0f);
  const auto unsent = WebRequest::Get(Url("/text"));
  unsent->Dispose();
  EXPECT_THROW(unsent->Send(), std::logic_error);
}

TEST_F(WebRequestTest, DecodesDownloadedTextures) {
  const auto picture = Finished(WebRequest::GetTexture(Url("/image.png")));
  ASSERT_EQ(picture->Result(), WebRequestResult::Success);
  ASSERT_NE(picture->Texture(), nullptr);
  EXPECT_EQ(picture->Texture()->Width(), testing_support::TestServer::kImageWidth);
  EXPECT_EQ(picture->Texture()->Height(), testing_support::TestServer::kImageHeight);
  const auto pixels = picture->Texture()->Pixels();
  // Copies the pixels into a vector so that the whole picture is compared with the server's source
  // at once.
  EXPECT_EQ(std::vector<std::uint8_t>(pixels.begin(), pixels.end()),
            testing_support::TestServer::ImagePixels());

  // The transfer itself succeeds with status 200, but "hello" is no picture, so the failure is one
  // of data processing rather than of connection or protocol.
  const auto notAPicture = Finished(WebRequest::GetTexture(Url("/text")));
  EXPECT_EQ(notAPicture->Result(), WebRequestResult::DataProcessingError);
  EXPECT_THAT(notAPicture->Error(), StartsWith("Cannot decode the image: "));
  EXPECT_EQ(notAPicture->Texture(), nullptr);
  EXPECT_EQ(notAPicture->ResponseCode(), 200);
}

TEST_F(WebRequestTest, ARoutineResumesInTheFrameItsRequestFinished) {
  auto& host = *GameObject::Create("Host")->AddComponent<Host>();
  host.StartRoutine(host.Fetch(Url("/text")));
  ASSERT_TRUE(FramesUntil([&] { return host.journal.size() == 3; }));
  // FramesUntil steps no further once its condition holds, so this is still the frame in which the
  // routine resumed.
  const std::string frame = std::to_string(Time::FrameCount());
  EXPECT_THAT(host.journal, ElementsAre("sent@0", "completed@" + frame, "hello@" + frame));
  // Without a later frame, "completed" and "hello" would match the frame of "sent" and prove
  // little.
  EXPECT_NE(frame, "0");
}

TEST_F(WebRequestTest, CallbacksRunOnTheMainThreadInOrderEvenWhenTheRequestIsForgotten) {
  const auto mainThread = std::this_thread::get_id();
  // The block ends the test's own hold on the request right after Send; the callbacks must still
  // arrive.
  std::vector<std::string> calls;
  {
    WebForm form;
    form.AddField("fire", "forget");
    const auto request = WebRequest::Post(Url("/echo"), form);
    request->OnCompleted([&](WebRequest&) {
      calls.push_back(std::this_thread::get_id() == mainThread ? "first on main"
                                                               : "first elsewhere");
      // An exception from one listener is logged and must not keep the next one from running.
      throw std::runtime_error("listener broke");
    });
    request->OnCompleted([&](WebRequest& done) { calls.push_back(done.Text()); });
    request->Send();
  }
  ASSERT_TRUE(FramesUntil([&] { return calls.size() == 2; }));
  EXPECT_THAT(calls,
              ElementsAre("first on main", "application/x-www-form-urlencoded\nfire=forget"));
  EXPECT_TRUE(Log::Contains("Web request callback failed: listener broke"));
  EXPECT_EQ(server.EchoCount(), 1);
}

TEST_F(WebRequestTest, ACallbackAddedWhenDoneRunsAtOnce) {
  const auto request = Finished(WebRequest::Get(Url("/text")));
  std::string text;
  request->OnCompleted([&](WebRequest& done) { text = done.Text(); });
  // No frame is stepped after OnCompleted, so the callback has to run inside that call.
  EXPECT_EQ(text, "hello");
}

TEST_F(WebRequestTest, RequestsEndWithTheirEngineAndTheNextEngineStartsAfresh) {
  // Changes the default so that its return to kDefaultTimeoutSeconds in the next engine can be
  // seen; the two values must differ for that.
  WebRequests::Current().SetDefaultTimeout(5);
  const auto request = WebRequest::Get(Url("/slow"))->Send();
  int calls = 0;
  request->OnCompleted([&](WebRequest&) { ++calls; });
  Frames(1);

  // The test still holds the request, which outlives its engine and ends as aborted. Unlike with
  // Abort, its callback is not called.
  RestartEngine();
  EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
  EXPECT_EQ(request->Error(), "Request aborted");
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(WebRequests::Current().DefaultTimeout(), WebRequests::kDefaultTimeoutSeconds);
  EXPECT_EQ(Finished(WebRequest::Get(Url("/text")))->Text(), "hello");
}
