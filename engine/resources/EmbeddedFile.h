#pragma once

#include <span>
#include <string_view>

namespace engine {

// A file compiled into the binary (see cmake/Embed.cmake); path is relative to its folder.
struct EmbeddedFile {
  std::string_view path;
  std::span<const unsigned char> bytes;

  std::string_view Text() const {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
  }
};

}  // namespace engine
