#pragma once

#include "app/Support/Utils/EnumTable.h"

namespace Support::Managers {

// The kinds of cached files; each description lists the kind's file extensions.
enum class EFileType { Video = 0, Audio = 1, Image = 2, Data = 3, Invalid = 4 };

}  // namespace Support::Managers

namespace Support::Extensions {

template <>
struct EnumTable<Managers::EFileType> {
  static constexpr EnumEntry<Managers::EFileType> entries[] = {
      {Managers::EFileType::Video, "Video", ".avi|.mp4"},
      {Managers::EFileType::Audio, "Audio", ".mp3"},
      {Managers::EFileType::Image, "Image", ".png|.jpg"},
      {Managers::EFileType::Data, "Data", ".json"},
      {Managers::EFileType::Invalid, "Invalid", ""},
  };
};

}  // namespace Support::Extensions
