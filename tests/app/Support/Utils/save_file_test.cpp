/*
 * Saves text under a key and loads it back, in a readable and an unreadable file mode, and checks
 * that damaged, swapped or missing files load as nothing. A save leaves a file plus entries in
 * Prefs, named after the key with "MD5" and "FileDigest" added, and a load holds the file against
 * them. Tests therefore damage one side only: they flip a byte, copy another key's file over, or
 * delete an entry. The shared cases run in both modes, and the later suites run in one.
 */
#include <filesystem>
#include <fstream>

#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineTest.h"

namespace {

using Support::Extensions::Vantor_Utilities;
using SaveTypes = Vantor_Utilities::ESaveTypes;

class SaveFileTest : public testing_support::EngineTest,
                     public ::testing::WithParamInterface<SaveTypes> {
 protected:
  SaveFileTest() { Vantor_Utilities::DataSaveType = GetParam(); }
  // The save type is static and would carry over into the next test, so it goes back to
  // Unreadable.
  ~SaveFileTest() override { Vantor_Utilities::DataSaveType = SaveTypes::Unreadable; }

  // Mirrors the default location and extension of SaveJson; a save given its own folder or
  // extension is not found through it.
  static std::filesystem::path FileOf(const std::string& key) {
    return Vantor_Utilities::SavePath() / (key + ".vantor");
  }
  // Inverts the lowest bit, so the byte is sure to differ and the file keeps its length. Opening
  // for both reading and writing keeps the content, and the second seek is needed because get
  // moved the position on.
  static void FlipByte(const std::filesystem::path& file, std::streamoff at) {
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    io.seekg(at);
    const char byte = static_cast<char>(io.get() ^ 0x01);
    io.seekp(at);
    io.put(byte);
  }
};

TEST_P(SaveFileTest, SavedTextLoadsBack) {
  Vantor_Utilities::SaveJson("{\"level\": 3}", "Progress");
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Progress"), "{\"level\": 3}");
  EXPECT_TRUE(engine::Prefs::HasKey("ProgressMD5"));
}

TEST_P(SaveFileTest, OverwritingWithShorterTextLoadsTheNewText) {
  Vantor_Utilities::SaveJson(std::string(300, 'a'), "Progress");
  // The new text is far shorter than the old, so anything left of the 300 letters must not reach
  // the result.
  Vantor_Utilities::SaveJson("b", "Progress");
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Progress"), "b");
}

TEST_P(SaveFileTest, DeletedChecksumKeyLoadsNothing) {
  Vantor_Utilities::SaveJson("abc", "K");
  engine::Prefs::DeleteKey("KMD5");
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("K"), std::nullopt);
  // The load fails without removing the file: only the Prefs entry is gone.
  EXPECT_TRUE(std::filesystem::exists(FileOf("K")));
}

TEST_P(SaveFileTest, ByteOrderMarksAroundTheTextAreDropped) {
  Vantor_Utilities::SaveJson("\xEF\xBB\xBF{}\xEF\xBB\xBF", "Bom");
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Bom"), "{}");
}

TEST_P(SaveFileTest, MissingFileOrFolderLoadsNothing) {
  // A missing file and a missing folder both give an empty result instead of an exception.
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Never"), std::nullopt);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Never", "/nonexistent/folder"), std::nullopt);
}

TEST_P(SaveFileTest, KeysThatNamePathsAreRefused) {
  // Saving throws while loading only returns nothing. The path checked afterwards is where
  // "../escape" would have landed, one level above the save folder.
  EXPECT_THROW(Vantor_Utilities::SaveJson("x", "../escape"), std::invalid_argument);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("../escape"), std::nullopt);
  EXPECT_FALSE(
      std::filesystem::exists(Vantor_Utilities::SavePath().parent_path() / "escape.vantor"));
}

TEST_P(SaveFileTest, LocationAndExtensionNameTheFile) {
  const auto folder = Vantor_Utilities::SavePath().parent_path() / "Elsewhere";
  Vantor_Utilities::SaveJson("x", "K", folder, ".dat");
  EXPECT_TRUE(std::filesystem::exists(folder / "K.dat"));
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("K", folder, ".dat"), "x");
  // The default folder holds no K.vantor, so saving the same key elsewhere does not make it
  // loadable here.
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("K"), std::nullopt);
}

TEST_P(SaveFileTest, TypedLoadParsesTheJsonOrGivesTheDefault) {
  Vantor_Utilities::SaveJson("[1,2,3]", "List");
  EXPECT_EQ(Vantor_Utilities::LoadJsonData<std::vector<int>>("List"), (std::vector<int>{1, 2, 3}));
  // A missing save gives a default-constructed value, here an empty vector, so the caller cannot
  // tell it from a saved "[]".
  EXPECT_TRUE(Vantor_Utilities::LoadJsonData<std::vector<int>>("None").empty());
}

TEST_P(SaveFileTest, SwappedOrEditedFileLoadsNothing) {
  Vantor_Utilities::SaveJson("{\"coins\": 5}", "Mine");
  Vantor_Utilities::SaveJson("{\"coins\": 9000}", "Theirs");
  // The copied file is intact and loads under its own key; it is refused here because the entries
  // in Prefs belong to the key.
  std::filesystem::copy_file(FileOf("Theirs"), FileOf("Mine"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Mine"), std::nullopt);
  Vantor_Utilities::SaveJson("{\"coins\": 5}", "Mine");
  // In readable mode the file has 12 bytes, so this changes byte 8, the colon, into a semicolon.
  FlipByte(FileOf("Mine"),
           static_cast<std::streamoff>(std::filesystem::file_size(FileOf("Mine"))) - 4);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Mine"), std::nullopt);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Theirs"), "{\"coins\": 9000}");
}

TEST_P(SaveFileTest, FileSavedBeforeTheWholeFileDigestIsCheckedTheOldWay) {
  Vantor_Utilities::SaveJson("old", "Legacy");
  // Without this entry the load falls back to the MD5 entry alone, as for a save made before the
  // digest existed.
  engine::Prefs::DeleteKey("LegacyFileDigest");
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Legacy"), "old");
  // Byte 1 is a letter of the text in readable mode and part of the record's opening bytes in
  // unreadable mode; the load has to refuse both.
  FlipByte(FileOf("Legacy"), 1);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Legacy"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveFileTest,
                         ::testing::Values(SaveTypes::Readable, SaveTypes::Unreadable));

using ReadableSaveTest = SaveFileTest;

// The suite name is an alias of SaveFileTest, which lets the same fixture run a second set of
// cases in one mode only.
TEST_P(ReadableSaveTest, ChangedByteOrReplacedFileLoadsNothing) {
  Vantor_Utilities::SaveJson("abc", "K");
  Vantor_Utilities::SaveJson("xyz", "J");
  // Turns "abc" into "acc", still plain text, so only the comparison with the stored entries can
  // notice it.
  FlipByte(FileOf("K"), 1);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("K"), std::nullopt);
  std::filesystem::copy_file(FileOf("J"), FileOf("K"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("K"), std::nullopt);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("J"), "xyz");
}

TEST_P(ReadableSaveTest, TheFileHoldsThePlainText) {
  Vantor_Utilities::SaveJson("plain", "K");
  std::ifstream in(FileOf("K"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "plain");
}

INSTANTIATE_TEST_SUITE_P(Readable, ReadableSaveTest, ::testing::Values(SaveTypes::Readable));

using UnreadableSaveTest = SaveFileTest;

TEST_P(UnreadableSaveTest, FileIsTheSerialisedBase64OfTheSerialisedText) {
  // The returned text is Base64 of the 27-byte stream for "abc", hence 36 characters. The file
  // then holds that text serialised once more.
  EXPECT_EQ(Vantor_Utilities::SaveJson("abc", "K"), "AAEAAAD/////AQAAAAAAAAAGAQAAAANhYmML");
  std::ifstream in(FileOf("K"), std::ios::binary);
  const std::string file(std::istreambuf_iterator<char>(in), {});
  const auto expected = Vantor_Utilities::ObjectToByteArray("AAEAAAD/////AQAAAAAAAAAGAQAAAANhYmML");
  EXPECT_EQ(file, std::string(expected.begin(), expected.end()));
  // The checksum covers the bytes after the record: none here, so the id of the empty MD5.
  EXPECT_EQ(engine::Prefs::GetString("KMD5"), "235762675583183");
}

TEST_P(UnreadableSaveTest, ChangedTrailingBytesOrABrokenRecordLoadNothing) {
  Vantor_Utilities::SaveJson(std::string(100, 'a'), "Long");
  Vantor_Utilities::SaveJson("abc", "Long");  // the old tail stays behind the new record
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Long"), "abc");
  const auto size = static_cast<std::streamoff>(std::filesystem::file_size(FileOf("Long")));
  // Lands in the leftover tail. The record in front is still whole, so the refusal comes from the
  // checks on the bytes behind it.
  FlipByte(FileOf("Long"), size - 2);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Long"), std::nullopt);
  Vantor_Utilities::SaveJson("abc", "K");
  // Byte 20 lies inside the record, ahead of its text.
  FlipByte(FileOf("K"), 20);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("K"), std::nullopt);
}

TEST_P(UnreadableSaveTest, WithoutTheWholeFileDigestAFreshFileSwapStillLoads) {
  // The old checksum covers only the bytes after the record: what the new digest closes.
  Vantor_Utilities::SaveJson("mine", "Mine");
  Vantor_Utilities::SaveJson("theirs", "Theirs");
  engine::Prefs::DeleteKey("MineFileDigest");
  std::filesystem::copy_file(FileOf("Theirs"), FileOf("Mine"),
                             std::filesystem::copy_options::overwrite_existing);
  EXPECT_EQ(Vantor_Utilities::LoadJsonData("Mine"), "theirs");
}

INSTANTIATE_TEST_SUITE_P(Unreadable, UnreadableSaveTest, ::testing::Values(SaveTypes::Unreadable));

}  // namespace
