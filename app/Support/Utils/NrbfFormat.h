#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/Support/Utils/Digest.h"

namespace Support::Extensions {

// The .NET binary serialisation (MS-NRBF) of a string or a byte array: the stream header, one
// record, the end record. The bytes match what the platform's binary formatter writes.
class NrbfFormat {
 public:
  using Value = std::variant<std::string, Bytes>;
  struct Read {
    Value value;
    std::size_t length;  // bytes of the stream, end record included
  };

  static Bytes Write(std::string_view text);
  static Bytes Write(std::span<const std::uint8_t> bytes);
  // The stream at the start of data; nothing when it is not one of the two forms.
  static std::optional<Read> ReadFrom(std::span<const std::uint8_t> data);
};

}  // namespace Support::Extensions
