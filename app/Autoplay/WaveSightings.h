#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace Autoplay {

// The shapes on screen with one tag, as the eye follows them: where each is, how it drifts,
// turns and grows, and so where it will be a moment from now.
class WaveSightings {
 public:
  explicit WaveSightings(std::string_view tag) : tag_(tag) {}

  // Looks again at every shape with the tag between the heights given.
  void Observe(double time, float bottom, float top);
  // Whether the last look saw a shape come into sight or go out of it.
  bool Changed() const { return changed_; }
  // Foretells where every shape seen will be at each of those times from now, so that the
  // questions below, asked of many paths, only look the answers up.
  void Foresee(const std::vector<float>& seconds);
  // Whether a ball of that radius at that point touches a shape at the foreseen time of that
  // index.
  bool Touches(engine::Vector2 ball, float radius, std::size_t look) const;
  // Marks the shapes, by index, that the ball would touch at the foreseen time of that index.
  void Touched(engine::Vector2 ball, float radius, std::size_t look, std::vector<bool>& hit) const;

 private:
  struct Shape {
    double time = 0;
    bool round = false;
    engine::Vector2 centre, drift;
    float angle = 0, turn = 0;  // radians, radians per second
    engine::Vector2 half, growth;
    // The largest size seen, known once the shape has been seen to shrink.
    engine::Vector2 largest;
    bool peaked = false;
  };
  // A shape where it will be.
  struct Placed {
    bool round = false;
    engine::Vector2 centre, half;
    float cos = 1, sin = 0;
    float reach = 0;  // from the centre, a little beyond every point of the shape
  };
  static Shape Look(double time, const Shape* before, const engine::GameObject& object);
  // A pulsing shape is foreseen no smaller than it is now and, once it has shown how large it
  // gets, no larger than that: safe whichever way it turns next.
  static engine::Vector2 HalfAfter(const Shape& shape, float seconds);
  static Placed Place(const Shape& shape, float seconds);
  static bool Overlaps(const Placed& shape, engine::Vector2 ball, float radius);

  std::string_view tag_;
  std::vector<Shape> shapes_;
  std::unordered_map<int, Shape> byObject_;
  bool changed_ = true;
  std::vector<Placed> foreseen_;  // by time's index, then shape's
};

}  // namespace Autoplay
