/*
 * Pins the byte layout of serialised values and the digests, ids and Base64 text built on top of
 * them. Most expectations are literal results, so a change in the layout, the text encoding or the
 * hashing shows up as a mismatch. The directory digest is instead rebuilt step by step with Digest
 * and compared with what the utility returns.
 */
#include "app/Support/Utils/Digest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Support/Utils/Vantor_Utilities.h"

namespace {

using Support::Extensions::Bytes;
using Support::Extensions::Digest;
using Support::Extensions::NrbfFormat;
using Support::Extensions::Vantor_Utilities;

std::string Hex(const Bytes& bytes) {
  return Digest::ToHex(bytes, false);
}

TEST(NrbfTest, StringAndByteArrayStreamsMatchTheBinaryFormatter) {
  // A text carries a one-byte length here (03), a byte array a four-byte count (02000000).
  EXPECT_EQ(Hex(NrbfFormat::Write("abc")),
            "0001000000ffffffff01000000000000000601000000036162630b");
  EXPECT_EQ(Hex(NrbfFormat::Write(Bytes{0xAB, 0xCD})),
            "0001000000ffffffff01000000000000000f010000000200000002abcd0b");
  // Lengths from 128 on take a second prefix byte.
  const Bytes long_ = NrbfFormat::Write(std::string(200, 'x'));
  // Byte 22 is where "abc" has its 03. 200 is 1 * 128 + 72: the low seven bits with the
  // continuation bit give 0xC8, then 0x01 follows.
  EXPECT_EQ(long_[22], 0xC8);
  EXPECT_EQ(long_[23], 0x01);
}

TEST(NrbfTest, ReadingGivesBackTheValueAndItsLength) {
  Bytes stream = NrbfFormat::Write("héllo");
  const std::size_t length = stream.size();
  // A stray byte after the record must not be counted in the length read back.
  stream.push_back(0x42);
  const auto read = NrbfFormat::ReadFrom(stream);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::get<std::string>(read->value), "héllo");
  EXPECT_EQ(read->length, length);
  // Cuts the stray byte, the end marker and the last letter, leaving a truncated record that
  // yields no value.
  stream.resize(length - 2);
  EXPECT_FALSE(NrbfFormat::ReadFrom(stream));
}

TEST(UniqueIdTest, IdsOfTextsAreFixed) {
  EXPECT_EQ(Vantor_Utilities::GenerateUniqueId("abc"), "95118687074636");
  EXPECT_EQ(Vantor_Utilities::GenerateUniqueId(""), "111370742358552");
  EXPECT_EQ(Vantor_Utilities::GenerateUniqueId("Ünïcode ✓"), "134326993545617");
  EXPECT_EQ(Vantor_Utilities::GenerateUniqueId(std::string(200, 'x')), "246041220689651");
}

TEST(UniqueIdTest, Md5CheckSumIsUpperCaseHexOfTheSerialisedText) {
  // The serialised stream is hashed, header included; MD5 of the bare letters would start with
  // 90015098.
  EXPECT_EQ(Vantor_Utilities::GetMD5CheckSum("abc"), "8C77C7DE1479E7BDBE34CACF00C2C2E2");
}

TEST(Base64Test, RoundTripsAndRejectsNonBase64) {
  const Bytes data{0, 1, 2, 250, 251};
  EXPECT_EQ(Digest::ToBase64(data), "AAEC+vs=");
  EXPECT_EQ(Digest::FromBase64("AAEC+vs="), data);
  // Three characters are not a full group of four; "AAE=" would be. The next input has the right
  // length but a character outside the alphabet.
  EXPECT_EQ(Digest::FromBase64("AAE"), std::nullopt);
  EXPECT_EQ(Digest::FromBase64("A!==").has_value(), false);
}

TEST(DirectoryMd5Test, DigestsPathsAndContentsInPathOrder) {
  const auto root = std::filesystem::temp_directory_path() / "support-dir-md5";
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "b");
  // Created in reverse of path order, so creation order alone cannot give the expected digest.
  std::ofstream(root / "b" / "two.txt") << "2";
  std::ofstream(root / "a.txt") << "1";
  Digest expected(Digest::Algorithm::Md5);
  for (const auto& [path, content] :
       {std::pair{(root / "a.txt").string(), "1"}, {(root / "b" / "two.txt").string(), "2"}}) {
    // The full path goes in ahead of the content, so the same files under another root digest
    // differently. The folder b adds no entry of its own.
    expected.Update(path);
    expected.Update(content);
  }
  EXPECT_EQ(Vantor_Utilities::CreateDirectoryMd5(root), Hex(expected.Finish()));
  Vantor_Utilities::Empty(root);
  EXPECT_TRUE(std::filesystem::exists(root));
  EXPECT_TRUE(std::filesystem::is_empty(root));
  std::filesystem::remove_all(root);
}

}  // namespace
