#pragma once

#include <string_view>

namespace Games::Flappy {

// The tags the bird and the pipe remover tell things apart by.
struct FlappyTags {
  static constexpr std::string_view kPipe = "Pipe";
  static constexpr std::string_view kPipeblank = "Pipeblank";
  static constexpr std::string_view kFloor = "Floor";
};

}  // namespace Games::Flappy
