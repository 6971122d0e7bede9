#pragma once

namespace Games::Helix {

// The ball skins, in the order of the skin objects and of the stored "BallType".
enum class BallSkinType : int {
  Sphere = 0,
  Star = 1,
  Ring = 2,
  TwoStrips = 3,
  OneStrips = 4,
  SixStrips = 5,
  Cone = 6,
  Spring = 7,
  Setting = 8,
  FlatSphere = 9,
  BumpyTriangle = 10,
  Octahedral = 11,
  TwoQuadrilateral = 12,
};

inline constexpr int kBallSkinCount = 13;

}  // namespace Games::Helix
