// Download batches against a real tolvane-server on loopback, and file:// sources for the kinds
// the server does not serve.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Support/Managers/WebAddress.h"
#include "engine/audio/AudioClip.h"
#include "engine/net/WebForm.h"
#include "engine/net/WebRequests.h"
#include "tests/app/Support/Managers/FileManagerTest.h"
#include "tests/support/PlatformTest.h"
#include "tests/support/RefusingPort.h"

namespace file_manager_test {
namespace {

using Support::Managers::Vantor_FMDownloadObject;
using Support::Managers::WebAddress;
using Texture = std::shared_ptr<engine::Texture2D>;
using ::testing::ElementsAre;

// Each test starts a batch through the manager, steps the engine until the Answer has been called
// back, then reads the manager's static tables. Where a batch has to stay in flight long enough to
// be looked at, the server is told to delay one of its files.
class DownloadTest : public testing_support::PlatformTestOn<FileManagerTest> {
 protected:
  // A failed ASSERT ends only this helper and not the calling test, so callers assert on
  // completions or files themselves before they dereference files.
  template <typename T>
  void AwaitAnswer(const Answer<T>& answer) {
    ASSERT_TRUE(StepUntil([&] { return answer.Answered(); }));
  }
  // A null texture becomes "(none)", so a gap in the answer shows up as a readable mismatch
  // instead of a crash.
  static std::vector<std::string> Names(const std::vector<Texture>& textures) {
    std::vector<std::string> names;
    for (const auto& texture : textures) names.push_back(texture ? texture->Name() : "(none)");
    return names;
  }
  // Throws because a gtest ASSERT cannot be used in a function that returns a value. Read the
  // result before stepping the engine: a finished batch leaves the table.
  static const Vantor_FMDownloadObject& OnlyBatch() {
    const auto& downloads = Vantor_FileManager::CurrentDownloads();
    if (downloads.size() != 1) throw std::logic_error("not exactly one batch in flight");
    return *downloads.begin()->second;
  }
  // A file:// source outside the cache.
  static std::string Source(const std::string& name, std::span<const unsigned char> bytes) {
    Write(Scratch() / name, bytes);
    return WebAddress::FromPath(Scratch() / name);
  }
};

// Runs the same request twice. The first goes through the batch and reference tables, which must
// both be empty again afterwards. The second must complete inside the GetImage call without any
// web request.
TEST_F(DownloadTest, FirstRequestDownloadsAndCachesTheSecondIsAnsweredFromDisk) {
  const std::string url = Url("/flags/de.png");
  Answer<Texture> first;
  Manager().GetImage(first.OnComplete(), Requester(), first.OnFail(), first.OnProgress(), true,
                     {url});
  // Batches are looked up by their list of URLs, hence the braces around a single one.
  EXPECT_TRUE(Vantor_FileManager::IsDownloadInitiated({url}));
  AwaitAnswer(first);
  ASSERT_EQ(first.completions, 1);
  EXPECT_THAT(Names(*first.files), ElementsAre("de"));
  EXPECT_EQ(first.progress.back(), 100);
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(url));
  EXPECT_TRUE(Vantor_FileManager::CurrentDownloads().empty());
  EXPECT_TRUE(Vantor_FileManager::DownloadReferences().empty());

  SetFault("/flags/de.png", "500");  // a request now could only fail
  Answer<Texture> second;
  Manager().GetImage(second.OnComplete(), Requester(), second.OnFail(), second.OnProgress(), true,
                     {url});
  EXPECT_EQ(second.completions, 1);  // at once, within the call
  EXPECT_THAT(second.progress, ElementsAre(100));
  EXPECT_EQ(engine::WebRequests::Current().InFlightCount(), 0u);
  ASSERT_EQ(second.files->size(), 1u);
  // Compares pointers: both answers share one texture object, so the second call did not decode
  // the file again.
  EXPECT_EQ(second.files->front(), first.files->front());  // from the image table
}

// With de.png cached beforehand, a request for fr, de and it sends two requests, yet the answer
// must hold three textures in the order asked for, mixing the file on disk with the downloads.
TEST_F(DownloadTest, BatchRequestsOnlyUncachedUrlsAndAnswersForAllInOrder) {
  const std::vector<std::string> urls{Url("/flags/fr.png"), Url("/flags/de.png"),
                                      Url("/flags/it.png")};
  // Here the progress callback is left empty, which GetImage accepts.
  Answer<Texture> warmUp;
  Manager().GetImage(warmUp.OnComplete(), Requester(), warmUp.OnFail(), {}, true, {urls[1]});
  AwaitAnswer(warmUp);

  Answer<Texture> answer;
  Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, urls);
  const auto& batch = OnlyBatch();
  ASSERT_EQ(batch.Requests.size(), 2u);
  // Each request URL gets "?p=" and one upper-case hex digit appended. Requests holds only pending
  // URLs, so its indices differ from those of urls: Requests[1] is urls[2].
  EXPECT_THAT(batch.Requests[0]->Url(), ::testing::MatchesRegex(R"(.*/flags/fr\.png\?p=[0-9A-F])"));
  EXPECT_THAT(batch.Requests[1]->Url(), ::testing::MatchesRegex(R"(.*/flags/it\.png\?p=[0-9A-F])"));
  AwaitAnswer(answer);
  ASSERT_EQ(answer.completions, 1);
  EXPECT_THAT(Names(*answer.files), ElementsAre("fr", "de", "it"));
}

// The two delayed files leave a stretch in which only de.png is done. The mean is then (100 + 0 +
// 0) / 3 = 33.3, reported as 33.
TEST_F(DownloadTest, ProgressIsTheTruncatedMeanOfTheRequests) {
  SetFault("/flags/fr.png", "delay", 700);
  SetFault("/flags/it.png", "delay", 700);
  Answer<Texture> answer;
  Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), answer.OnProgress(), true,
                     {Url("/flags/de.png"), Url("/flags/fr.png"), Url("/flags/it.png")});
  AwaitAnswer(answer);
  ASSERT_EQ(answer.completions, 1);
  EXPECT_EQ(answer.progress.front(), 0);
  EXPECT_THAT(answer.progress, ::testing::Contains(33));  // one of three done
  EXPECT_EQ(answer.progress.back(), 100);
  // Reported progress may repeat a value but must not fall while a batch succeeds.
  EXPECT_TRUE(std::is_sorted(answer.progress.begin(), answer.progress.end()));
}

// The delay keeps the first batch in flight while B asks for the same list. B is added to that
// batch instead of starting another, so one request serves both.
TEST_F(DownloadTest, ASecondRequesterJoinsTheBatchAndBothAreAnswered) {
  SetFault("/flags/jp.png", "delay", 200);
  Answer<Texture> a, b;
  Manager().GetImage(a.OnComplete(), Requester("A"), a.OnFail(), a.OnProgress(), true,
                     {Url("/flags/jp.png")});
  Manager().GetImage(b.OnComplete(), Requester("B"), b.OnFail(), b.OnProgress(), true,
                     {Url("/flags/jp.png")});
  EXPECT_EQ(OnlyBatch().Requests.size(), 1u);
  ASSERT_TRUE(StepUntil([&] { return a.Answered() && b.Answered(); }));
  EXPECT_EQ(a.completions, 1);
  EXPECT_EQ(b.completions, 1);
  EXPECT_EQ(a.files, b.files);
  // B is also given progress, although it joined after the batch had begun.
  EXPECT_EQ(b.progress.back(), 100);
}

// Joining hands the failure callback over to the newcomer: A is told neither of success nor of
// failure, so a requester that may be joined by another cannot count on hearing of an error.
TEST_F(DownloadTest, OnlyTheLastJoinedRequesterHearsOfAFailure) {
  SetFault("/flags/jp.png", "500");
  Answer<Texture> a, b;
  Manager().GetImage(a.OnComplete(), Requester("A"), a.OnFail(), {}, true, {Url("/flags/jp.png")});
  Manager().GetImage(b.OnComplete(), Requester("B"), b.OnFail(), {}, true, {Url("/flags/jp.png")});
  AwaitAnswer(b);
  // Waiting for B alone could miss a late call to A; the extra frames give one time to arrive.
  Frames(3);
  EXPECT_EQ(a.failures + a.completions, 0);
  EXPECT_EQ(b.failures, 1);
  EXPECT_EQ(b.completions, 0);
}

// Covers HTTP error statuses, a dropped connection and a port that refuses connections. Each must
// give one failure and no completion, set progress back to 0, log the absolute URL with the error,
// and leave neither a cached file nor a batch behind.
TEST_F(DownloadTest, AnyFailingRequestFailsTheBatchOnce) {
  testing_support::RefusingPort refusing;
  struct Case {
    // Applied just before the case's request is made.
    const char* fault;  // for /flags/ng.png; nullptr: none
    std::string url;
    const char* error;
  } cases[] = {
      {nullptr, Url("/flags/zz.png"), "HTTP/1.1 404 Not Found"},
      {"500", Url("/flags/ng.png"), "HTTP/1.1 500 Internal Server Error"},
      {"drop", Url("/flags/ng.png"), ""},
      {nullptr, refusing.Url() + "a.png", "Couldn't connect to server"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    if (c.fault) SetFault("/flags/ng.png", c.fault);
    Answer<Texture> answer;
    Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), answer.OnProgress(), true,
                       {c.url});
    AwaitAnswer(answer);
    // A second failure callback would arrive in these frames and push the count to 2.
    Frames(2);
    EXPECT_EQ(answer.failures, 1);
    EXPECT_EQ(answer.completions, 0);
    EXPECT_EQ(answer.progress.back(), 0);
    EXPECT_TRUE(
        engine::Log::Contains("Download Failed for Url ->  " + WebAddress::Absolute(c.url)));
    EXPECT_TRUE(engine::Log::Contains(std::string("  , Error  -> ") + c.error));
    EXPECT_FALSE(Vantor_FileManager::IsFileDownloaded(c.url));
    EXPECT_TRUE(Vantor_FileManager::CurrentDownloads().empty());
  }
}

// The delays set the order: de.png arrives first and is cached, the 404 for zz.png follows, and
// it.png is still pending at that moment. One batch thus shows both what a failure keeps and what
// it aborts.
TEST_F(DownloadTest, AFailureAbortsTheOtherRequestsAndKeepsFilesAlreadyCached) {
  SetFault("/flags/zz.png", "delay", 300);  // a 404, late
  SetFault("/flags/it.png", "delay", 5000);
  Answer<Texture> answer;
  const std::vector<std::string> urls{Url("/flags/de.png"), Url("/flags/zz.png"),
                                      Url("/flags/it.png")};
  Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, urls);
  AwaitAnswer(answer);
  EXPECT_EQ(answer.failures, 1);
  // The request for it.png has been aborted; had it been left to run, its delay of 5000 would
  // still hold it in flight here.
  EXPECT_EQ(engine::WebRequests::Current().InFlightCount(), 0u);
  // Files are cached one by one as they arrive, so a failed batch is not rolled back.
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(urls[0]));
  EXPECT_FALSE(Vantor_FileManager::IsFileDownloaded(urls[2]));
}

// A batch is cancelled by its list of URLs, and its requester is told through the failure callback
// before CancelDownload returns.
TEST_F(DownloadTest, CancellingFailsTheBatchForItsRequester) {
  SetFault("/flags/ua.png", "delay", 400);
  const std::string url = Url("/flags/ua.png");
  Answer<Texture> answer;
  Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), answer.OnProgress(), true,
                     {url});
  // A list that matches no batch, or an empty one, returns false and leaves the running batch
  // alone.
  EXPECT_FALSE(Vantor_FileManager::CancelDownload({Url("/flags/in.png")}));
  EXPECT_FALSE(Vantor_FileManager::CancelDownload({}));
  EXPECT_EQ(answer.failures, 0);
  EXPECT_TRUE(Vantor_FileManager::CancelDownload({url}));
  // No frame has been stepped since the cancel, so the callback ran within the call.
  EXPECT_EQ(answer.failures, 1);
  EXPECT_EQ(answer.progress.back(), 0);
  EXPECT_FALSE(Vantor_FileManager::IsDownloadInitiated({url}));
  EXPECT_EQ(engine::WebRequests::Current().InFlightCount(), 0u);
  // The batch has already left the table, so cancelling again finds nothing and does not report a
  // second failure.
  EXPECT_FALSE(Vantor_FileManager::CancelDownload({url}));
  // Runs past the server's delay, so that a late response would show up as a completion or a
  // cached file.
  engine_->RunSeconds(0.6);
  EXPECT_EQ(answer.completions, 0);
  EXPECT_FALSE(Vantor_FileManager::IsFileDownloaded(url));
}

// RemoveReference takes away the requester but not the batch: the download runs on and fills the
// cache, while neither callback is called.
TEST_F(DownloadTest, ADetachedRequesterHearsNothingButTheFileIsStillCached) {
  SetFault("/flags/id.png", "delay", 200);
  const std::string url = Url("/flags/id.png");
  // Kept in a variable because the reference key and RemoveReference must both refer to the same
  // requester.
  auto* requester = Requester();
  Answer<Texture> answer;
  Manager().GetImage(answer.OnComplete(), requester, answer.OnFail(), {}, true, {url});
  ASSERT_EQ(
      Vantor_FileManager::DownloadReferences().count(Vantor_FileManager::RequesterKey(*requester)),
      1u);
  Vantor_FileManager::RemoveReference(requester);
  EXPECT_TRUE(Vantor_FileManager::DownloadReferences().empty());
  // The answer will not be called back, so the end of the batch is read from the table instead of
  // with AwaitAnswer.
  ASSERT_TRUE(StepUntil([&] { return Vantor_FileManager::CurrentDownloads().empty(); }));
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(url));
  EXPECT_EQ(answer.completions + answer.failures, 0);
}

// No frame is stepped in this test, so each failure must be reported within the GetImage call and
// without creating a batch. One unusable URL refuses the whole list: de.png is not fetched when
// notes.txt stands beside it.
TEST_F(DownloadTest, RequestsThatCannotBeMetFailAtOnce) {
  struct Case {
    const char* what;
    std::vector<std::string> urls;
    bool offline;
  } cases[] = {
      {"empty list", {}, false},
      {"upper-case extension", {Url("/flags/DE.PNG")}, false},
      {"one of several of no kind", {Url("/flags/de.png"), Url("/notes.txt")}, false},
      {"not http, https or file", {"ftp://127.0.0.1/flags/de.png"}, false},
      {"no network", {Url("/flags/bd.png")}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The loop does not lift this override, so the offline case has to stay last.
    if (c.offline)
      engine::Application::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    Answer<Texture> answer;
    Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), answer.OnProgress(), true,
                       c.urls);
    EXPECT_EQ(answer.failures, 1);
    EXPECT_EQ(answer.completions, 0);
    EXPECT_TRUE(Vantor_FileManager::CurrentDownloads().empty());
  }
  EXPECT_TRUE(engine::Log::Contains("Refused to fetch 'ftp://127.0.0.1/flags/de.png'"));
  // A file name without a dot is treated as a caller's error and throws, whereas an extension of
  // no known kind is reported through the failure callback.
  EXPECT_THROW(Manager().GetImage({}, Requester(), {}, {}, true, {Url("/flags/de")}),
               std::invalid_argument);
}

// With the data flag false the file is still fetched and cached, but no textures are handed over.
// The two paths differ: a download completes with a list that is present but empty, a cache hit
// with no list at all, so callers must check files before using it.
TEST_F(DownloadTest, WithoutDataTheBatchHandsAnEmptyListAndTheCacheNothing) {
  const std::string url = Url("/flags/ie.png");
  Answer<Texture> downloaded, cached;
  Manager().GetImage(downloaded.OnComplete(), Requester(), downloaded.OnFail(), {}, false, {url});
  AwaitAnswer(downloaded);
  ASSERT_TRUE(downloaded.files);
  EXPECT_TRUE(downloaded.files->empty());
  Manager().GetImage(cached.OnComplete(), Requester(), cached.OnFail(), {}, false, {url});
  EXPECT_EQ(cached.completions, 1);
  EXPECT_FALSE(cached.files);
}

// A file:// source: the test server refuses a second "?" in a query.
TEST_F(DownloadTest, AUrlWithAQueryIsCachedUnderThePartBeforeIt) {
  // The cache path ignores the query, so the file counts as downloaded with or without "?v=2", and
  // a second request finds it on disk.
  const std::string url = Source("pic.png", Png());
  Answer<Texture> answer;
  Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, {url + "?v=2"});
  // The tag is appended with its own "?" even when the URL already has a query, which gives
  // "?v=2?p=" and a digit.
  EXPECT_THAT(OnlyBatch().Requests[0]->Url(),
              ::testing::MatchesRegex(R"(.*/pic\.png\?v=2\?p=[0-9A-F])"));
  AwaitAnswer(answer);
  ASSERT_EQ(answer.completions, 1);
  EXPECT_THAT(Names(*answer.files), ElementsAre("pic"));
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(url));
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(url + "?v=2"));
  Answer<Texture> again;
  Manager().GetImage(again.OnComplete(), Requester(), again.OnFail(), {}, true, {url + "?v=2"});
  // Nothing new was started: the answer comes from the cache.
  EXPECT_FALSE(Vantor_FileManager::IsDownloadInitiated({url + "?v=2"}));
  AwaitAnswer(again);
  ASSERT_TRUE(again.files);
  EXPECT_THAT(Names(*again.files), ElementsAre("pic"));
}

// The digit advances once per pending URL, not per position in the list. Requests[32] is p33, as
// p1 is cached, and must repeat the digit of Requests[0]. Counted by position, p33 would take the
// second digit instead of the first.
TEST_F(DownloadTest, PendingUrlsTakeTheTagsDigitsInTurnAndWrapAfterThirtyTwo) {
  std::vector<std::string> urls;
  for (int i = 0; i < 35; ++i) urls.push_back(Url("/pics/p" + std::to_string(i) + ".png"));
  // Has to happen before CreateRequest, which sorts out the URLs that are already cached.
  Write(Vantor_FileManager::GetFilePath(urls[1]), Png());
  // The batch is built directly and not started, so its request URLs can be read without sending
  // anything.
  const auto batch = Vantor_FMDownloadObject::CreateRequest(urls, {}, Requester(), "id");
  ASSERT_EQ(batch->Urls.size(), 35u);
  ASSERT_EQ(batch->Requests.size(), 34u);
  const auto digit = [&batch](std::size_t i) { return batch->Requests[i]->Url().back(); };
  EXPECT_THAT(batch->Requests[1]->Url(), ::testing::MatchesRegex(R"(.*/p2\.png\?p=[0-9A-F])"));
  EXPECT_EQ(digit(32), digit(0));
  EXPECT_EQ(digit(33), digit(1));
}

// Builds the batch directly so that StartDownload can be called twice, then checks that its
// completion callback still runs only once.
TEST_F(DownloadTest, StartingABatchTwiceSendsEachRequestOnce) {
  int completions = 0;
  auto* requester = Requester();
  const auto batch = Vantor_FMDownloadObject::CreateRequest(
      {Url("/flags/de.png"), Url("/flags/fr.png")},
      [&completions](const Support::Managers::FileList&) { ++completions; }, requester, "id");
  batch->StartDownload();
  batch->StartDownload();  // a second send of a request would throw
  EXPECT_EQ(batch->Routines.size(), 3u);
  ASSERT_TRUE(StepUntil([&] { return completions > 0; }));
  // A duplicate completion would arrive in these frames, after the first has ended the wait.
  Frames(2);
  EXPECT_EQ(completions, 1);
}

// The downloaded text must come back unchanged. Once the cache file has been overwritten, the
// request still completes, but with std::nullopt in that file's place: an altered file is neither
// handed over nor reported as a failure.
TEST_F(DownloadTest, DataTextsComeBackAndAnAlteredFileReadsAsNothing) {
  Write(Scratch() / "level.json", R"({"level": 3})");
  const std::string url = WebAddress::FromPath(Scratch() / "level.json");
  Answer<std::optional<std::string>> downloaded;
  Manager().GetData(downloaded.OnComplete(), Requester(), downloaded.OnFail(), {}, true, {url});
  AwaitAnswer(downloaded);
  ASSERT_EQ(downloaded.completions, 1);
  EXPECT_THAT(*downloaded.files, ElementsAre(R"({"level": 3})"));

  Write(Vantor_FileManager::GetFilePath(url), "tampered");
  Answer<std::optional<std::string>> cached;
  Manager().GetData(cached.OnComplete(), Requester(), cached.OnFail(), {}, true, {url});
  // Checked without stepping the engine, so the altered file is answered at once and not fetched
  // again first.
  ASSERT_EQ(cached.completions, 1);
  EXPECT_THAT(*cached.files, ElementsAre(std::nullopt));
}

TEST_F(DownloadTest, AudioFilesBecomeClipsNamedAfterTheirFiles) {
  // A quarter second at 22,050 Hz, encoded by lame while the build packs the demo bundle.
  std::ifstream in(std::filesystem::path(TOLVANE_SOUNDS_DIR) / "beep.mp3", std::ios::binary);
  const std::vector<unsigned char> mp3{std::istreambuf_iterator<char>(in), {}};
  ASSERT_FALSE(mp3.empty());
  // Both sources hold the same bytes. Their cache files differ because the cache name comes from
  // the URL and not from the content.
  const std::vector<std::string> urls{Source("beep.mp3", mp3), Source("boop.mp3", mp3)};
  // The first pass downloads both files and the second finds them in the cache; the same checks
  // must hold for both.
  for (const char* pass : {"downloaded", "cached"}) {
    SCOPED_TRACE(pass);
    Answer<std::shared_ptr<engine::AudioClip>> answer;
    Manager().GetAudio(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, urls);
    AwaitAnswer(answer);
    ASSERT_EQ(answer.completions, 1);
    // A clip is named after the cache file it was loaded from.
    std::vector<std::string> names;
    for (const auto& clip : *answer.files) names.push_back(clip->Name());
    // Clips are compared in any order, unlike textures. Their names are the cache files' unique
    // ids, not "beep" and "boop".
    EXPECT_THAT(names, ::testing::UnorderedElementsAre(
                           Vantor_FileManager::GetFilePath(urls[0]).stem().string(),
                           Vantor_FileManager::GetFilePath(urls[1]).stem().string()));
    EXPECT_EQ(answer.files->front()->Frequency(), 22050);
    // Accepts about 0.24 to 0.36 seconds, which leaves room for padding around the quarter second
    // of sound.
    EXPECT_NEAR(answer.files->front()->Length(), 0.3f, 0.06f);  // the encoder pads a little
  }
}

// The kind comes from the URL alone, so PNG bytes named .mp3 are fetched as audio. The transfer
// succeeds and the batch fails only when the bytes turn out not to be a sound.
TEST_F(DownloadTest, AnAudioFileThatIsNoSoundFailsItsBatch) {
  const std::string url = Source("noise.mp3", Png());
  Answer<std::shared_ptr<engine::AudioClip>> answer;
  Manager().GetAudio(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, {url});
  AwaitAnswer(answer);
  EXPECT_EQ(answer.failures, 1);
  EXPECT_TRUE(Vantor_FileManager::CurrentDownloads().empty());
}

TEST_F(DownloadTest, VideosAreHandedOverAsCachePaths) {
  const std::string url = Source("intro.mp4", Png());
  Answer<std::string> downloaded, cached;
  Manager().GetVideo(downloaded.OnComplete(), Requester(), downloaded.OnFail(), {}, true, {url});
  AwaitAnswer(downloaded);
  Manager().GetVideo(cached.OnComplete(), Requester(), cached.OnFail(), {}, true, {url});
  const std::string expected = "file://" + Vantor_FileManager::GetFilePath(url).string();
  ASSERT_TRUE(downloaded.files && cached.files);
  EXPECT_THAT(*downloaded.files, ElementsAre(expected));
  EXPECT_THAT(*cached.files, ElementsAre(expected));
}

}  // namespace
}  // namespace file_manager_test
