#pragma once

namespace engine {
class Animation;
}

namespace Games::Jelly {

// The main camera, with its two views of the jelly as clips and a small zoom punch as the
// default clip.
class JellyCamera {
 public:
  static engine::Animation& Build();
};

}  // namespace Games::Jelly
