// What a URL says to the cache: its kind, format, name, normal form and cache path.
#include <gtest/gtest.h>

#include "app/Support/Managers/WebAddress.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "tests/app/Support/Managers/FileManagerTest.h"

namespace file_manager_test {
namespace {

using Support::Extensions::Vantor_Utilities;
using Support::Managers::WebAddress;

using FileAddressTest = FileManagerTest;

TEST_F(FileAddressTest, KindFormatAndNameComeFromTheLastPathSegment) {
  struct Case {
    const char* url;
    EFileType kind;
    const char* format;
    const char* name;
  } cases[] = {
      {"http://h/media/clip.mp4", EFileType::Video, "mp4", "clip"},
      {"http://h/old.avi", EFileType::Video, "avi", "old"},
      {"https://h/a/song.mp3", EFileType::Audio, "mp3", "song"},
      {"http://h/pic.png", EFileType::Image, "png", "pic"},
      {"http://h/pic.jpg?size=2#top", EFileType::Image, "jpg", "pic"},
      {"file:///tmp/level.json", EFileType::Data, "json", "level"},
      {"http://h/my%20pic.p%6Eg", EFileType::Image, "png", "my pic"},
      {"http://h/PIC.PNG", EFileType::Invalid, "PNG", "PIC"},
      {"http://h/notes.txt", EFileType::Invalid, "txt", "notes"},
      {"http://h/a.b.c", EFileType::Invalid, "b", "a"},
      {"http://h/archive.png.zip", EFileType::Image, "png", "archive"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(Vantor_FileManager::GetFileType(c.url), c.kind);
    EXPECT_EQ(Vantor_FileManager::GetFileFormat(c.url), c.format);
    EXPECT_EQ(Vantor_FileManager::GetFileName(c.url), c.name);
  }
}

TEST_F(FileAddressTest, AFileNameWithoutADotIsAnError) {
  for (const char* url : {"http://h/download", "http://h/", "http://h/dir.png/file"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(Vantor_FileManager::GetFileType(url), std::invalid_argument);
    EXPECT_THROW(Vantor_FileManager::GetFileFormat(url), std::invalid_argument);
    EXPECT_THROW(Vantor_FileManager::GetFilePath(url), std::invalid_argument);
  }
}

TEST_F(FileAddressTest, CachePathIsKindFolderAndUniqueIdOfTheUrl) {
  const std::string url = "http://example.com/images/trophy.png";
  EXPECT_EQ(
      Vantor_FileManager::GetFilePath(url),
      Vantor_Utilities::SavePath() / "Image" / (Vantor_Utilities::GenerateUniqueId(url) + ".png"));
  EXPECT_EQ(Vantor_FileManager::GetFilePath("http://example.com/a.json").parent_path(),
            Vantor_Utilities::SavePath() / "Data");
}

TEST_F(FileAddressTest, SpellingsOfOneAddressShareOneCacheFile) {
  const auto path = Vantor_FileManager::GetFilePath("http://example.com/a/pic.png");
  for (const char* spelling :
       {"HTTP://Example.COM:80/a/pic.png", "http://example.com/a/./b/../pic.png",
        "http://example.com/x/../a/pic.png"}) {
    EXPECT_EQ(Vantor_FileManager::GetFilePath(spelling), path) << spelling;
  }
  EXPECT_NE(Vantor_FileManager::GetFilePath("http://example.com/b/pic.png"), path);
}

TEST_F(FileAddressTest, UrlTextNeverNamesAPathOnDisk) {
  // Encoded separators end up in the format, which then matches no kind.
  for (const char* url : {"http://h/x.png%2F..%2F..%2Fevil", "http://h/x.png%5C..%5Cevil",
                          "http://h/a%2F..%2F..%2Fx.png"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(Vantor_FileManager::GetFilePath(url), std::invalid_argument);
    Answer<std::shared_ptr<engine::Texture2D>> answer;
    Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, {url});
    EXPECT_EQ(answer.failures, 1);
  }
  const auto path = Vantor_FileManager::GetFilePath("http://h/..%2F..%2F/../../etc/x.png");
  EXPECT_EQ(path.parent_path(), Vantor_FileManager::KindFolder(EFileType::Image));
}

TEST(WebAddress, AbsoluteIsTheOneNormalSpelling) {
  struct Case {
    const char* url;
    const char* absolute;
  } cases[] = {
      {"HTTP://Example.COM:80/a/./b/../c.png", "http://example.com/a/c.png"},
      {"https://h:443", "https://h/"},
      {"https://h:8443/x", "https://h:8443/x"},
      {"http://h/a b.png?q=1 2#f", "http://h/a%20b.png?q=1%202#f"},
      {"http://h/%7e%2f.png", "http://h/%7E%2F.png"},
      {"http://h/../../x.png", "http://h/x.png"},
      {"file:///tmp/a/../b.json", "file:///tmp/b.json"},
      {"http://h/p.png?x=1?p=7", "http://h/p.png?x=1?p=7"},
      {"no scheme.png", "no scheme.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebAddress::Absolute(c.url), c.absolute) << c.url;
}

TEST(WebAddress, OnlyHttpHttpsAndFileAreFetched) {
  for (const char* url : {"http://h/a.png", "HTTPS://h/a.png", "file:///tmp/a.png"})
    EXPECT_TRUE(WebAddress::IsFetchable(url)) << url;
  for (const char* url : {"ftp://h/a.png", "javascript:a.png", "a.png", "//h/a.png", ""})
    EXPECT_FALSE(WebAddress::IsFetchable(url)) << url;
}

}  // namespace
}  // namespace file_manager_test
