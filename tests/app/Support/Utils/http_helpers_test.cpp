// The remote-file check and the JSON download against a real tolvane-server on loopback.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/app/Application.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequests.h"
#include "tests/support/PlatformTest.h"

namespace {

using Support::DataStorage;
using Support::Extensions::Vantor_Utilities;

// Has no behaviour of its own; a component is needed to start the download routine on.
class Host : public engine::Behaviour {};

class HttpHelpersTest : public testing_support::PlatformTest {
 protected:
  // OnLoad is static and its handler refers to one Download call's outcome, so it is cleared to
  // keep it from outliving the test.
  ~HttpHelpersTest() override { Vantor_Utilities::OnLoad = nullptr; }

  // Both optionals empty means the routine ended without calling either callback, which some tests
  // expect.
  struct Outcome {
    int loads = 0;
    std::optional<DataStorage> success;
    std::optional<std::string> failure;
  };
  // Drives one download to its end, stepping frames until the routine stops, and gathers what it
  // reported. The callbacks write into the local outcome by reference, so the routine has to be
  // over before it is returned.
  Outcome Download(const std::string& url, bool isBgProcess = false) {
    Outcome outcome;
    Vantor_Utilities::OnLoad = [&outcome] { ++outcome.loads; };
    auto* host = engine::GameObject::Create("Downloader")->AddComponent<Host>();
    const auto routine = host->StartRoutine(Vantor_Utilities::HttpDownload(
        url, [&outcome](DataStorage storage) { outcome.success = std::move(storage); },
        [&outcome](const std::runtime_error& error) { outcome.failure = error.what(); },
        isBgProcess));
    EXPECT_TRUE(StepUntil([&] { return !routine.IsRunning(); })) << url;
    return outcome;
  }
};

// The "500" and "drop" faults turn the check false, while "incorrect" leaves it true. Each fault
// is set on a path of its own, so no case affects another.
TEST_F(HttpHelpersTest, RemoteFileExistsOnlyForAnAnswerOf200) {
  struct Case {
    const char* path;
    const char* fault;  // nullptr: none
    bool exists;
  } cases[] = {
      {"/flags/de.png", nullptr, true},  {"/privacy-policy.html", nullptr, true},
      {"/flags/zz.png", nullptr, false}, {"/flags/fr.png", "500", false},
      {"/flags/it.png", "drop", false},  {"/flags/jp.png", "incorrect", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.fault) SetFault(c.path, c.fault);
    EXPECT_EQ(Vantor_Utilities::RemoteFileExists(Url(c.path)), c.exists);
  }
}

TEST_F(HttpHelpersTest, RemoteFileExistsIsFalseWithoutAServerOrAnAddress) {
  // Starting and then stopping a server gives a well-formed address that no longer has this server
  // behind it. The base address is read while it still runs.
  server::PlatformServer gone{{}};
  gone.Start();
  const std::string closed = gone.BaseUrl() + "/flags/de.png";
  gone.Stop();
  EXPECT_FALSE(Vantor_Utilities::RemoteFileExists(closed));
  EXPECT_FALSE(Vantor_Utilities::RemoteFileExists("not an address"));
  EXPECT_FALSE(Vantor_Utilities::RemoteFileExists(""));
}

TEST_F(HttpHelpersTest, RemoteFileExistsWaitsNoLongerThanTheWebRequestsTimeout) {
  // One fault serves both calls: the delay of 800 fits within the default timeout, but not within
  // the 0.2 set before the second call.
  SetFault("/flags/ng.png", "delay", 800);
  EXPECT_TRUE(Vantor_Utilities::RemoteFileExists(Url("/flags/ng.png")));
  engine::WebRequests::Current().SetDefaultTimeout(0.2);
  EXPECT_FALSE(Vantor_Utilities::RemoteFileExists(Url("/flags/ng.png")));
}

TEST_F(HttpHelpersTest, DownloadHandsOverTheJsonObjectAndLogsIt) {
  const std::string url = Url("/dev/faults");
  const Outcome outcome = Download(url);
  // Asserted first because the lines below dereference the result; the failure text is printed to
  // show why it is missing.
  ASSERT_TRUE(outcome.success) << outcome.failure.value_or("");
  EXPECT_FALSE(outcome.failure);
  EXPECT_EQ(outcome.loads, 1);
  // The whole body becomes a single entry in the list, and no collection name is given to it.
  ASSERT_EQ(outcome.success->JsonList.size(), 1u);
  EXPECT_TRUE(outcome.success->JsonList[0].contains("faults"));
  EXPECT_TRUE(outcome.success->CollectionName.empty());
  EXPECT_TRUE(engine::Log::Contains("Get From " + url));
  EXPECT_TRUE(engine::Log::Contains("Data from post {\"faults\""));
}

TEST_F(HttpHelpersTest, BackgroundDownloadDoesNotRaiseOnLoad) {
  // The flag silences only OnLoad; the success callback still gets its data.
  const Outcome outcome = Download(Url("/dev/faults"), true);
  EXPECT_TRUE(outcome.success);
  EXPECT_EQ(outcome.loads, 0);
}

TEST_F(HttpHelpersTest, FailedRequestsReachOnFailureWithTheRequestsError) {
  struct Case {
    const char* path;
    const char* fault;
    const char* error;
  } cases[] = {
      {"/missing.json", nullptr, "HTTP/1.1 404 Not Found"},
      {"/flags/bd.png", "500", "HTTP/1.1 500 Internal Server Error"},
      {"/flags/ie.png", "drop", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.fault) SetFault(c.path, c.fault);
    const Outcome outcome = Download(Url(c.path));
    EXPECT_FALSE(outcome.success);
    ASSERT_TRUE(outcome.failure);
    if (*c.error) {
      EXPECT_EQ(*outcome.failure, c.error);
    } else {
      EXPECT_FALSE(outcome.failure->empty());
    }
  }
}

TEST_F(HttpHelpersTest, DownloadThatTimesOutReportsTheTimeout) {
  // The delay of 1000 far outlasts the 0.2 timeout, so the request ends through the timeout and
  // not through an answer.
  SetFault("/flags/ua.png", "delay", 1000);
  engine::WebRequests::Current().SetDefaultTimeout(0.2);
  const Outcome outcome = Download(Url("/flags/ua.png"));
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(*outcome.failure, "Timeout was reached");
}

TEST_F(HttpHelpersTest, BodyThatIsNoJsonObjectEndsTheDownloadWithoutCallbacks) {
  // Only the second path needs the fault; the first is an ordinary page that is not JSON.
  SetFault("/flags/in.png", "malformed");
  for (const char* path : {"/privacy-policy.html", "/flags/in.png"}) {
    SCOPED_TRACE(path);
    // Without clearing, the second path could pass on the message logged for the first.
    engine::Log::Clear();
    const Outcome outcome = Download(Url(path));
    // The parse error is thrown inside the routine and ends it there, so onFailure is not told
    // either; the log is the only trace.
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.failure);
    EXPECT_TRUE(engine::Log::Contains("stopped by an exception: [json.exception.parse_error"));
  }
}

TEST_F(HttpHelpersTest, DownloadedFileMayStartWithAByteOrderMarkButMustHoldAnObject) {
  const auto folder = std::filesystem::path(engine::Application::PersistentDataPath());
  std::filesystem::create_directories(folder);
  // The three bytes EF BB BF are the UTF-8 byte order mark, which has to be skipped before the
  // JSON is parsed.
  std::ofstream(folder / "marked.json") << "\xEF\xBB\xBF{\"level\": 4}";
  std::ofstream(folder / "list.json") << "[1, 2]";

  const Outcome marked = Download("file://" + (folder / "marked.json").string());
  ASSERT_TRUE(marked.success) << marked.failure.value_or("");
  EXPECT_EQ(marked.success->JsonList[0]["level"], 4);

  // "[1, 2]" is valid JSON, so parsing succeeds and the refusal comes later as a type error,
  // unlike the parse error for a broken body.
  const Outcome list = Download("file://" + (folder / "list.json").string());
  EXPECT_FALSE(list.success);
  EXPECT_FALSE(list.failure);
  EXPECT_TRUE(engine::Log::Contains("stopped by an exception: [json.exception.type_error"));
}

}  // namespace
