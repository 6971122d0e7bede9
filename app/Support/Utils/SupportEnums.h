/*
 * Declares plain enumerations with fixed numbers, and gives one of them a compile-time table that
 * ties each value to its name and its HTTP text.
 */
#pragma once

#include "app/Support/Utils/EnumTable.h"

// Enumerations the library declares for its users.
namespace Support {

enum class ELoginType { Device = 0, Facebook = 1 };
enum class FileNameType { GUID = 0, FileName = 1 };
enum class EDragDirections { Right = 0, Left = 1, Up = 2, Down = 3 };

}  // namespace Support

namespace Support::Extensions {

enum class EHeaders { AcceptEncoding = 0, ContentEncoding = 1, ContentType = 2, Gzip = 3 };

// A new enumerator needs its own row here. The Gzip row holds a coding value, not a header name.
template <>
struct EnumTable<EHeaders> {
  static constexpr EnumEntry<EHeaders> entries[] = {
      {EHeaders::AcceptEncoding, "AcceptEncoding", "ACCEPT-ENCODING"},
      {EHeaders::ContentEncoding, "ContentEncoding", "CONTENT-ENCODING"},
      {EHeaders::ContentType, "ContentType", "CONTENT-TYPE"},
      {EHeaders::Gzip, "Gzip", "gzip"},
  };
};

}  // namespace Support::Extensions
