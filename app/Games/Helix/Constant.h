#pragma once

#include <string_view>

namespace Games::Helix {

// The stored ball skin.
class Constant {
 public:
  static constexpr std::string_view Key_BallType = "BallType";

  static void SetBallType(int type);
  // 0, the plain sphere, until one is chosen.
  static int GetBallType();
};

}  // namespace Games::Helix
