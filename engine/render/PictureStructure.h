#pragma once

#include <span>

// Checks of a picture's structure that the system's decoder (stb_image 2.27) leaves out, made
// before it reads bytes from outside.
namespace engine {

// Every chunk of a PNG stream lies within the data: the decoder allocates a chunk's declared
// length (up to 2 GB) before it reads it.
bool PngChunksFit(std::span<const unsigned char> png);

// Every Huffman table of a JPEG stream holds at most 256 codes, as the format allows: the
// decoder writes past its tables for more.
bool JpegHuffmanTablesFit(std::span<const unsigned char> jpeg);

}  // namespace engine
