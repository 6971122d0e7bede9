#pragma once

#include <cstddef>

namespace engine {

// What an answer is for, which bounds its size: a reply to read (JSON, a page), a picture to
// decode, or a file to keep. A body that grows past its bound ends the request as soon as it does.
enum class WebAnswer { Reply, Picture, File };

// The largest body of the kind, in bytes.
constexpr std::size_t MaximumAnswerBytes(WebAnswer answer) {
  switch (answer) {
    case WebAnswer::Reply:
      return std::size_t{4} << 20;
    case WebAnswer::Picture:
      return std::size_t{16} << 20;
    case WebAnswer::File:
      break;
  }
  return std::size_t{128} << 20;
}

}  // namespace engine
