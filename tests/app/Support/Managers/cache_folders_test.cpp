// The disk cache without the network: sizes, least-recently-used eviction, removal, the decoded
// image table and the gallery.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/Support/Managers/AccessTime.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "tests/app/Support/Managers/FileManagerTest.h"

namespace file_manager_test {
namespace {

using Support::Extensions::Vantor_Utilities;
using Support::Managers::AccessTime;

constexpr std::uintmax_t kMiB = 1 << 20;
// Computed in std::uintmax_t, so that sizes such as 100 * kGiB do not overflow an int.
constexpr std::uintmax_t kGiB = kMiB << 10;

class CacheFolderTest : public FileManagerTest {
 protected:
  // Sparse: a size in the hundreds of gigabytes costs no disk.
  static std::filesystem::path Sparse(EFileType kind, const std::string& name,
                                      std::uintmax_t bytes) {
    const auto file = Vantor_FileManager::KindFolder(kind) / name;
    Write(file, std::string_view());
    std::filesystem::resize_file(file, bytes);
    return file;
  }
  static void SetTimes(const std::filesystem::path& file, time_t accessed, time_t modified) {
    // utimensat takes the access time first and the modification time second, here in whole
    // seconds.
    const timespec times[2] = {{accessed, 0}, {modified, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  }
  // These addresses are never fetched. They serve as cache keys whose last part gives the file and
  // texture name, such as p100.
  static std::string ImageUrl(int i) {
    return "http://cdn.example/pics/p" + std::to_string(i) + ".png";
  }
  // Puts the bytes where the manager looks for this URL, so that it counts as downloaded.
  static void PutImage(const std::string& url) {
    Write(Vantor_FileManager::GetFilePath(url), Png());
  }
};

// Nested folders count: 1000 + 48576 = 49576 bytes, divided by 1048576. The 99 bytes under another
// kind must not appear, and a missing folder gives 0 instead of an error.
TEST_F(CacheFolderTest, DirectorySizeCountsEveryFileBelowTheFolderInMegabytes) {
  const auto folder = Vantor_FileManager::KindFolder(EFileType::Image);
  EXPECT_EQ(Vantor_FileManager::GetDirectorySizeInMb(folder), 0);
  Write(folder / "a", std::string(1000, 'a'));
  Write(folder / "inner" / "deeper" / "b", std::string(48576, 'b'));
  Write(Vantor_FileManager::KindFolder(EFileType::Data) / "elsewhere", std::string(99, 'c'));
  EXPECT_DOUBLE_EQ(Vantor_FileManager::GetDirectorySizeInMb(folder), 49576.0 / kMiB);
  EXPECT_EQ(Vantor_FileManager::GetDirectorySizeInMb(folder / "missing"), 0);
}

TEST_F(CacheFolderTest, CacheIsFullWhenFolderAndIncomingFileReachTheLimit) {
  // One MiB below the limit, so an incoming MiB reaches it exactly and counts as full, while one
  // byte less does not. The Image row shows that kinds are measured separately.
  Sparse(EFileType::Data, "big", (Vantor_FileManager::DataCacheLimit - 1) * kMiB);
  const std::vector<std::uint8_t> oneMiB(kMiB), lessThanOneMiB(kMiB - 1);
  struct Case {
    EFileType kind;
    // A reference avoids copying the buffers. The temporary made for the empty braces lives as
    // long as the array, because the elements are initialised with braces.
    const std::vector<std::uint8_t>& incoming;
    bool full;
  } cases[] = {
      {EFileType::Data, oneMiB, true},
      {EFileType::Data, lessThanOneMiB, false},
      {EFileType::Image, oneMiB, false},
      {EFileType::Invalid, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(Vantor_FileManager::IsCacheFull(c.kind, c.incoming), c.full);
  }
}

TEST_F(CacheFolderTest, EvictionDeletesLeastRecentlyAccessedFilesUntilTheNewFileFits) {
  // 300 GiB against a 256 GiB limit: one deletion is enough. Write times run the other way, so
  // ordering by them would delete the wrong file.
  const auto oldest = Sparse(EFileType::Data, "oldest", 100 * kGiB);
  const auto middle = Sparse(EFileType::Data, "middle", 100 * kGiB);
  const auto newest = Sparse(EFileType::Data, "newest", 100 * kGiB);
  // By access time the order is oldest, middle, newest. Deleting the first leaves 200 GiB, below
  // the limit, so the other two must survive.
  SetTimes(oldest, 1000, 3000);
  SetTimes(middle, 2000, 2000);
  SetTimes(newest, 3000, 1000);
  const std::vector<std::uint8_t> incoming(16);
  Vantor_FileManager::MakeSpaceForFile(EFileType::Data, incoming);
  EXPECT_FALSE(std::filesystem::exists(oldest));
  EXPECT_TRUE(std::filesystem::exists(middle));
  EXPECT_TRUE(std::filesystem::exists(newest));
}

// The image folder holds 500 GiB and stays untouched, so its limit is larger than that of the data
// folder.
TEST_F(CacheFolderTest, EvictionLeavesAFolderBelowItsLimitAlone) {
  PutImage(ImageUrl(1));
  Sparse(EFileType::Image, "large", 500 * kGiB);
  Vantor_FileManager::MakeSpaceForFile(EFileType::Image, std::vector<std::uint8_t>(kMiB));
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(ImageUrl(1)));
  EXPECT_TRUE(std::filesystem::exists(Vantor_FileManager::KindFolder(EFileType::Image) / "large"));
  Vantor_FileManager::MakeSpaceForFile(EFileType::Video, {});  // no folder at all
}

// Against a limit of zero even an empty folder counts as full, so eviction has to end when no
// files remain. File b has no bytes and must go as well, while the folder itself stays.
TEST_F(CacheFolderTest, EvictionEmptiesTheInvalidFolderWhoseLimitIsZero) {
  Sparse(EFileType::Invalid, "a", 10);
  Sparse(EFileType::Invalid, "b", 0);
  Vantor_FileManager::MakeSpaceForFile(EFileType::Invalid, {});
  EXPECT_TRUE(std::filesystem::is_empty(Vantor_FileManager::KindFolder(EFileType::Invalid)));
}

// Without an update on serving, the first image would keep access time 1000 and remain older than
// the second at 2000, making it the next to be evicted.
TEST_F(CacheFolderTest, AFileServedFromTheCacheCountsAsRecentlyUsed) {
  PutImage(ImageUrl(1));
  PutImage(ImageUrl(2));
  SetTimes(Vantor_FileManager::GetFilePath(ImageUrl(1)), 1000, 1000);
  SetTimes(Vantor_FileManager::GetFilePath(ImageUrl(2)), 2000, 2000);
  Answer<std::shared_ptr<engine::Texture2D>> answer;
  Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, {ImageUrl(1)});
  // Asserted without running a frame: a cached image is delivered during the call itself.
  ASSERT_EQ(answer.completions, 1);
  EXPECT_GT(AccessTime::Of(Vantor_FileManager::GetFilePath(ImageUrl(1))),
            AccessTime::Of(Vantor_FileManager::GetFilePath(ImageUrl(2))));
}

// Removing a URL that was never cached must do nothing, and the JSON file lies outside the image
// folder, so it survives both kinds of removal.
TEST_F(CacheFolderTest, RemoveFileAndRemoveFolderDeleteOnlyWhatTheyName) {
  PutImage(ImageUrl(1));
  PutImage(ImageUrl(2));
  Write(Vantor_FileManager::GetFilePath("http://h/level.json"), "{}");
  Vantor_FileManager::RemoveFile(ImageUrl(1));
  Vantor_FileManager::RemoveFile(ImageUrl(3));  // never cached
  EXPECT_FALSE(Vantor_FileManager::IsFileDownloaded(ImageUrl(1)));
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded(ImageUrl(2)));
  Vantor_FileManager::RemoveFolder(EFileType::Image);
  EXPECT_FALSE(std::filesystem::exists(Vantor_FileManager::KindFolder(EFileType::Image)));
  EXPECT_TRUE(Vantor_FileManager::IsFileDownloaded("http://h/level.json"));
}

// Images 0 to 99 fill the slots in order. At the end the direction turns, so image 100 overwrites
// slot 98 and the next write would go to 97.
TEST_F(CacheFolderTest, ImageTableSweepsBackAndForthOverItsHundredSlots) {
  for (int i = 0; i < 101; ++i) {
    PutImage(ImageUrl(i));
    ASSERT_TRUE(Vantor_FileManager::LoadImageFromCache(ImageUrl(i)));
  }
  const auto& table = Vantor_FileManager::ImageCache2();
  const auto idOf = [](int i) { return Vantor_Utilities::GenerateUniqueId(ImageUrl(i)); };
  EXPECT_EQ(table[0].first, idOf(0));
  EXPECT_EQ(table[99].first, idOf(99));
  EXPECT_EQ(table[98].first, idOf(100));  // the 101st took slot 98, not slot 0
  EXPECT_EQ(table[98].second->Name(), "p100");
  EXPECT_EQ(Vantor_FileManager::ImageCache2Index(), 97);
  EXPECT_EQ(Vantor_FileManager::ImageCache2Dir(), -1);
  // Image 98 is still on disk but has lost its slot. LoadImageFromCache2 looks in the table alone
  // and so finds nothing.
  EXPECT_FALSE(Vantor_FileManager::LoadImageFromCache2(ImageUrl(98)));
}

TEST_F(CacheFolderTest, ImageTableAnswersWithoutReadingTheDiskAgain) {
  PutImage(ImageUrl(1));
  const auto first = Vantor_FileManager::LoadImageFromCache(ImageUrl(1));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Width(), engine::Texture2D::Decode(Png())->Width());
  // With the file deleted, getting the same texture back proves that it came from memory.
  Vantor_FileManager::RemoveFile(ImageUrl(1));
  EXPECT_EQ(Vantor_FileManager::LoadImageFromCache(ImageUrl(1)), first);
  const auto replacement = engine::Texture2D::Solid(2, 2, engine::Color::White());
  // Updating an id that is already in the table replaces its texture, so the old one is not found
  // first.
  Vantor_FileManager::UpdateCache(Vantor_Utilities::GenerateUniqueId(ImageUrl(1)), replacement);
  EXPECT_EQ(Vantor_FileManager::LoadImageFromCache2(ImageUrl(1)), replacement);
}

// A missing file throws, while an unreadable picture returns null and logs. Neither takes a slot,
// so the index is still 0.
TEST_F(CacheFolderTest, ImagesMissingOrUndecodableOnDisk) {
  EXPECT_THROW(Vantor_FileManager::LoadImageFromCache(ImageUrl(7)),
               std::filesystem::filesystem_error);
  Write(Vantor_FileManager::GetFilePath(ImageUrl(8)), "not a picture");
  EXPECT_EQ(Vantor_FileManager::LoadImageFromCache(ImageUrl(8)), nullptr);
  EXPECT_TRUE(engine::Log::Contains("does not decode"));
  EXPECT_EQ(Vantor_FileManager::ImageCache2Index(), 0);
}

TEST_F(CacheFolderTest, GalleryPicturesAreWrittenAsJpegFilesAndReplaced) {
  // Read before the folder is redirected to scratch space, so the default path is checked but
  // never written to.
  EXPECT_EQ(Vantor_FileManager::GalleryFolder(), "/mnt/sdcard/DCIM/Pellmor");
  Vantor_FileManager::SetGalleryFolder(Scratch() / "DCIM");
  const std::vector<std::uint8_t> first{1, 2, 3, 4}, second{9};
  Vantor_FileManager::SaveImageToGallery("shot", first);
  // The second picture is shorter, so replacing has to truncate: the file must hold the single
  // byte 9, not 9, 2, 3, 4. The bytes are stored as given, and .jpg is added to the name.
  Vantor_FileManager::SaveImageToGallery("shot", second);
  std::ifstream in(Scratch() / "DCIM" / "shot.jpg", std::ios::binary);
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "\x09");
  // A name has to be a plain file name. The first of these would resolve to escape.jpg one level
  // above the gallery, which the last check looks for.
  for (const char* name : {"../escape", "a/b", ""}) {
    EXPECT_THROW(Vantor_FileManager::SaveImageToGallery(name, first), std::invalid_argument)
        << name;
  }
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "escape.jpg"));
}

}  // namespace
}  // namespace file_manager_test
