#pragma once

#include <string_view>

namespace engine {
class Animation;
}

namespace Games::Jelly {

// The main camera, with its two views of the jelly as clips and a small zoom punch as the
// default clip.
class JellyCamera {
 public:
  static constexpr std::string_view kSideView = "SideViewAnim";
  static constexpr std::string_view kMiddleView = "MiddleViewAnim";

  static engine::Animation& Build();
  // Whether the camera is on its way from one view to the other.
  static bool Swinging(const engine::Animation& camera);
};

}  // namespace Games::Jelly
