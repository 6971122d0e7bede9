// What a URL says to the cache: its kind, format, name, normal form and cache path.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/Support/Managers/WebAddress.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "tests/app/Support/Managers/FileManagerTest.h"

namespace file_manager_test {
namespace {

using Support::Extensions::Vantor_Utilities;
using Support::Managers::WebAddress;

using FileAddressTest = FileManagerTest;

// The last path segment is percent-decoded, without query and fragment, and split at its dots: the
// name is the text before the first dot and the format the text up to the second. So "a.b.c" has
// the format "b", and "archive.png.zip" counts as a PNG image.
TEST_F(FileAddressTest, KindFormatAndNameComeFromTheLastPathSegment) {
  struct Case {
    const char* url;
    // Formats are matched by case, so "PNG" is Invalid. Format and name are still returned for an
    // Invalid kind.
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

// Only the last segment counts: the dot in the folder "dir.png" does not help "file". A missing
// dot throws even from GetFileType, which returns Invalid for a format it does not know.
TEST_F(FileAddressTest, AFileNameWithoutADotIsAnError) {
  for (const char* url : {"http://h/download", "http://h/", "http://h/dir.png/file"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(Vantor_FileManager::GetFileType(url), std::invalid_argument);
    EXPECT_THROW(Vantor_FileManager::GetFileFormat(url), std::invalid_argument);
    EXPECT_THROW(Vantor_FileManager::GetFilePath(url), std::invalid_argument);
  }
}

// The id is taken from the normal form of the URL. This address is already in that form, so the
// test can hash it as it stands; another spelling would give a different id here.
TEST_F(FileAddressTest, CachePathIsKindFolderAndUniqueIdOfTheUrl) {
  const std::string url = "http://example.com/images/trophy.png";
  EXPECT_EQ(
      Vantor_FileManager::GetFilePath(url),
      Vantor_Utilities::SavePath() / "Image" / (Vantor_Utilities::GenerateUniqueId(url) + ".png"));
  EXPECT_EQ(Vantor_FileManager::GetFilePath("http://example.com/a.json").parent_path(),
            Vantor_Utilities::SavePath() / "Data");
}

// The address is normalised before the id is made, so one resource is not stored twice. In
// "/x/.%2e/a/%2e/pic.png" the segment ".%2e" is ".." and removes "x", and "%2e" is "." and
// vanishes, which leaves "/a/pic.png".
TEST_F(FileAddressTest, SpellingsOfOneAddressShareOneCacheFile) {
  const auto path = Vantor_FileManager::GetFilePath("http://example.com/a/pic.png");
  for (const char* spelling :
       {"HTTP://Example.COM:80/a/pic.png", "http://example.com/a/./b/../pic.png",
        "http://example.com/x/../a/pic.png", "http://example.com/x/%2e%2E/a/pic.png",
        "http://example.com/x/.%2e/a/%2e/pic.png", "http://%65xample.com/%61/pic.png"}) {
    EXPECT_EQ(Vantor_FileManager::GetFilePath(spelling), path) << spelling;
  }
  // Guards against normalising too much: a different folder must still give a different file.
  EXPECT_NE(Vantor_FileManager::GetFilePath("http://example.com/b/pic.png"), path);
  // A decoded "%2e" moves the name's dots for every spelling alike: "e" is the format of both.
  for (const char* spelling : {"https://cdn.test/%3e%2ee.png", "https://cdn.test/%3E.e.png"})
    EXPECT_THROW(Vantor_FileManager::GetFilePath(spelling), std::invalid_argument) << spelling;
}

// An encoded slash does not split segments, so "x.png%2F..%2F..%2Fevil" is one segment. Decoded
// and split at the dots, its format is "png/", which is no known kind.
TEST_F(FileAddressTest, UrlTextNeverNamesAPathOnDisk) {
  // Encoded separators end up in the format, which then matches no kind.
  for (const char* url : {"http://h/x.png%2F..%2F..%2Fevil", "http://h/x.png%5C..%5Cevil",
                          "http://h/a%2F..%2F..%2Fx.png"}) {
    SCOPED_TRACE(url);
    EXPECT_THROW(Vantor_FileManager::GetFilePath(url), std::invalid_argument);
    Answer<std::shared_ptr<engine::Texture2D>> answer;
    Manager().GetImage(answer.OnComplete(), Requester(), answer.OnFail(), {}, true, {url});
    // GetFilePath throws for such a URL, but GetImage reports it through the failure callback
    // within the call.
    EXPECT_EQ(answer.failures, 1);
  }
  // "..%2F..%2F" is an ordinary segment that the first ".." removes; the second has nothing left
  // to remove. What remains is "/etc/x.png", and its file still lands in the Image folder, named
  // by its id.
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
      {"http://h/%7e%2f%c3.png", "http://h/~%2F%C3.png"},
      {"http://h/a/%2e%2e/%2E/b.png", "http://h/b.png"},
      {"d://::", "d://%3A/"},
      {"d:/.//x", "d:/.//x"},
      {"http://[::1]:8080/x", "http://[::1]:8080/x"},
      {"http://h/../../x.png", "http://h/x.png"},
      {"file:///tmp/a/../b.json", "file:///tmp/b.json"},
      {"http://h/p.png?x=1?p=7", "http://h/p.png?x=1?p=7"},
      {"no scheme.png", "no scheme.png"},
      {"file:../../etc/passwd.png", "file:etc/passwd.png"},
      {"https:x/%2E./y.png", "https:y.png"},
  };
  for (const Case& c : cases) EXPECT_EQ(WebAddress::Absolute(c.url), c.absolute) << c.url;
}

// Addresses from outside, nasty or broken; the normal form must be a fixed point.
TEST(WebAddress, NormalisingTwiceChangesNothing) {
  // Several of these tempt a second pass to decode more than the first. In "a:%%32%65", "%32%65"
  // decodes to "2e", which behind the bare "%" would spell "%2e" and then be read as a dot.
  std::vector<std::string> inputs = {
      "d://::",
      "d://:::/",
      "d:/.//x",
      "d:/..//x",
      "d:////x",
      "d://",
      "d:",
      "d:?#",
      "a:%",
      "a:%2",
      "a:%%32%65",
      "http://h/%2e%2e/%2e%2e/x",
      "http://h/.%2e/./%2E.",
      "http://h/a/..%2f..",
      "http://u@v@h:1:2/p",
      "http://[::1]:80",
      "http://[::1",
      "http://h:]/",
      "http://h:[/",
      "http://H%41:0080/",
      "http://%5B::1%5D/",
      "http://h/a?b?c#d#e",
      "http://h/#%2e%2e",
      "file:///tmp/../../etc/passwd",
      "file:%2e%2e/x",
      "HTTP://h/%7e~%7E",
      "x:/./../.././",
      "x://h/a/b/c/../../../../d",
      "x:a/../b",
      "x:/%00/%ff",
      "x://h\\..\\y",
      "x:// /",
  };
  // And many mixtures of the pieces such addresses are made of.
  const std::vector<std::string> pieces = {"/",  ".", "..", "%2e", "%2E", ":", "@",   "[", "]",
                                           "//", "?", "#",  "%",   "%4",  "a", "%41", "~", " "};
  // A 32-bit xorshift generator with a fixed seed, so each run tests the same 3000 addresses and a
  // failure can be repeated. The seed must not be zero, because zero shifts to zero for ever.
  std::uint32_t state = 2463534242u;
  for (int n = 0; n < 3000; ++n) {
    // Alternates between addresses without a host and ones where the pieces begin in the host.
    std::string url = n % 2 ? "d:" : "http://";
    for (int k = 0; k < 8; ++k) {
      state ^= state << 13;
      state ^= state >> 17;
      state ^= state << 5;
      // Pieces may combine across their seams: "%4" followed by "a" makes the valid escape "%4a".
      url += pieces[state % pieces.size()];
    }
    inputs.push_back(url);
  }
  // Cache names depend on the normal form. If normalising it again changed it, one address could
  // lead to two cache files.
  for (const auto& url : inputs) {
    const std::string once = WebAddress::Absolute(url);
    EXPECT_EQ(WebAddress::Absolute(once), once) << url;
  }
}

// The scheme is compared without regard to case. Relative addresses, which have no scheme, and the
// empty string are refused.
TEST(WebAddress, OnlyHttpHttpsAndFileAreFetched) {
  for (const char* url : {"http://h/a.png", "HTTPS://h/a.png", "file:///tmp/a.png"})
    EXPECT_TRUE(WebAddress::IsFetchable(url)) << url;
  for (const char* url : {"ftp://h/a.png", "javascript:a.png", "a.png", "//h/a.png", ""})
    EXPECT_FALSE(WebAddress::IsFetchable(url)) << url;
}

}  // namespace
}  // namespace file_manager_test
