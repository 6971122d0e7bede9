#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture2D.h"

namespace {

using engine::Texture2D;

std::string BigEndian(std::uint32_t value) {
  std::string bytes;
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  return bytes;
}

// A PNG signature and an RGB header of the given size, then an empty chunk of the given type
// that declares the given length. Checksums are left zero: the decoder does not read them.
std::vector<unsigned char> Png(std::uint32_t width, std::uint32_t height, std::string_view type,
                               std::uint32_t declaredLength = 0) {
  std::string png("\x89PNG\r\n\x1a\n", 8);
  png += BigEndian(13) + "IHDR" + BigEndian(width) + BigEndian(height) +
         std::string("\x08\x02\0\0\0", 5) + BigEndian(0);
  png += BigEndian(declaredLength) + std::string(type) + BigEndian(0);
  return {png.begin(), png.end()};
}

std::string WhyNot(const std::vector<unsigned char>& bytes) {
  std::string whyNot;
  EXPECT_EQ(Texture2D::Decode(bytes, "", &whyNot), nullptr);
  return whyNot;
}

}  // namespace

// The reason quotes the chunk's name, bytes of the input: they reach log lines as text only.
TEST(TextureDecodeTest, AnUnknownChunkIsRefusedWithAPrintableReason) {
  EXPECT_EQ(WhyNot(Png(1, 1, std::string_view("\nAB\x01", 4))), "?AB? PNG chunk not known");
  EXPECT_EQ(WhyNot(Png(1, 1, std::string_view("\0ABC", 4))), "unknown format");
}

// A few bytes must not make the decoder allocate gigabytes: a header without its data (a TGA
// has no signature; 33 bytes of one declared 62959 x 4112 pixels), a giant PNG, or a chunk
// that declares 2 GB.
TEST(TextureDecodeTest, OnlyWholePngAndJpegOfAtMost4096By4096PixelsAreDecoded) {
  const std::string tga("\x4f\0\x03\xe0\0\x10JFIF\0\xff\xef\xef\xf5\x10\x10\x10", 18);
  EXPECT_EQ(WhyNot({tga.begin(), tga.end()}), "not a PNG or JPEG picture");
  EXPECT_EQ(WhyNot(Png(4097, 4096, "IDAT")), "image too large");
  EXPECT_EQ(WhyNot(Png(4096, 4096, "IEND")), "no IDAT");
  EXPECT_EQ(WhyNot(Png(48, 32, "IDAT", 0x7FFFFFFF)), "truncated PNG chunk");
}

// The system's decoder writes past its tables for more than 256 codes; such a JPEG is refused.
TEST(TextureDecodeTest, AJpegHuffmanTableOfMoreThan256CodesIsRefused) {
  const auto jpeg = [](unsigned char codesOfEachLength) {
    std::string bytes("\xFF\xD8\xFF\xC4", 4);
    const std::size_t length = 2 + 17 + 16 * std::size_t{codesOfEachLength};
    bytes += static_cast<char>(length >> 8);
    bytes += static_cast<char>(length & 0xFF);
    bytes += '\x10';  // an AC table, number 0
    bytes += std::string(16, static_cast<char>(codesOfEachLength));
    bytes += std::string(16 * std::size_t{codesOfEachLength}, '\x01') + "\xFF\xD9";
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(WhyNot(jpeg(17)), "bad Huffman table");
  EXPECT_NE(WhyNot(jpeg(16)), "bad Huffman table");
}
