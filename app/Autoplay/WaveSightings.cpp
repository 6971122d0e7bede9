/*
 * Follows tagged sprites from one look to the next, works out their rates of change and carries
 * these forward to tell whether a ball would touch them. Observe replaces the current shapes,
 * using the previous look, kept by object, to measure motion. Foresee then fills a table with one
 * row of placements for each time, which Touches and Touched read. Foresee has to follow each
 * Observe before anything is asked, because rows are found by the current number of shapes.
 */
#include "app/Autoplay/WaveSightings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Autoplay {

namespace {

constexpr float kReachSlack = 1e-3f;

// Works on each axis by itself, so the result can mix both inputs: (1, 4) and (3, 2) give (3, 4).
engine::Vector2 Max(engine::Vector2 a, engine::Vector2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

engine::Vector2 Min(engine::Vector2 a, engine::Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

}  // namespace

void WaveSightings::Observe(double time, float bottom, float top) {
  shapes_.clear();
  // Built apart from byObject_, which must keep the previous look until the loop is done. A shape
  // outside the heights is left out and so forgotten: if it returns, its motion is learnt afresh.
  std::unordered_map<int, Shape> seen;
  for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(tag_)) {
    if (!object->GetComponent<engine::SpriteRenderer>()) continue;
    const auto before = byObject_.find(object->GetInstanceID());
    const Shape shape = Look(time, before == byObject_.end() ? nullptr : &before->second, *object);
    const float reach = std::max(shape.half.x, shape.half.y);
    if (shape.centre.y + reach < bottom || shape.centre.y - reach > top) continue;
    shapes_.push_back(shape);
    seen.emplace(object->GetInstanceID(), shape);
  }
  // Sizes alone would miss one shape leaving as another arrives; equal sizes with no new id mean
  // the same set. This has to be worked out before byObject_ is replaced.
  changed_ = seen.size() != byObject_.size() ||
             std::any_of(seen.begin(), seen.end(),
                         [&](const auto& entry) { return !byObject_.contains(entry.first); });
  byObject_ = std::move(seen);
}

// Motion is told from two looks; a shape seen for the first time is taken to stand still.
WaveSightings::Shape WaveSightings::Look(double time, const Shape* before,
                                         const engine::GameObject& object) {
  // Dereferenced unchecked because Observe skips objects without a renderer.
  const auto& renderer = *object.GetComponent<engine::SpriteRenderer>();
  const engine::Transform& transform = object.GetTransform();
  const engine::Vector3 position = transform.Position();
  const engine::Vector3 scale = transform.LossyScale();
  const engine::Vector3 right = transform.Right();
  const engine::Vector2 size = renderer.ShapeSize();
  Shape shape;
  shape.time = time;
  shape.round = renderer.Shape() != engine::SpriteShape::Rectangle;
  shape.centre = {position.x, position.y};
  shape.angle = std::atan2(right.y, right.x);
  shape.half = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
  shape.largest = shape.half;
  const double step = before ? time - before->time : 0;
  // Without an earlier look, or with no time gone by, no rate can be formed, and dividing by the
  // step would fail.
  if (step <= 0) return shape;
  const auto rate = static_cast<float>(1 / step);
  // Shapes may move only on physics steps, and a frame can pass with none: not having moved
  // since the last look, a moving shape keeps the drift it had.
  shape.drift = shape.centre == before->centre ? before->drift
                                               : (shape.centre - before->centre) * rate;
  // The remainder takes the short way round: from 3.1 to -3.1 radians is a turn of about 0.08, not
  // -6.2.
  shape.turn = std::remainder(shape.angle - before->angle, 2 * std::numbers::pi_v<float>) * rate;
  shape.growth = (shape.half - before->half) * rate;
  // Both the largest size and the peaked mark are handed on from look to look, so one shrinking
  // look on either axis is remembered while the shape stays in sight.
  shape.largest = Max(shape.half, before->largest);
  shape.peaked = before->peaked || shape.growth.x < 0 || shape.growth.y < 0;
  return shape;
}

engine::Vector2 WaveSightings::HalfAfter(const Shape& shape, float seconds) {
  // With half 1 and growth 0.5, two seconds give 2, or 1.4 if the shape has peaked at 1.4. With
  // growth -0.5 the result stays 1.
  const engine::Vector2 grown = Max(shape.half, shape.half + shape.growth * seconds);
  return shape.peaked ? Min(grown, Max(shape.half, shape.largest)) : grown;
}

void WaveSightings::Foresee(const std::vector<float>& seconds) {
  // Rows follow the order of the times: with three shapes, the row for look 2 starts at entry 6.
  foreseen_.clear();
  foreseen_.reserve(seconds.size() * shapes_.size());
  for (const float after : seconds) {
    for (const Shape& shape : shapes_) foreseen_.push_back(Place(shape, after));
  }
}

WaveSightings::Placed WaveSightings::Place(const Shape& shape, float seconds) {
  Placed placed;
  placed.round = shape.round;
  placed.half = HalfAfter(shape, seconds);
  placed.centre = shape.centre + shape.drift * seconds;
  // A round shape looks the same at any angle, so it skips the trigonometry.
  if (!shape.round) {
    const float angle = shape.angle + shape.turn * seconds;
    placed.cos = std::cos(angle);
    placed.sin = std::sin(angle);
  }
  // The slack keeps the quick test below on the safe side of rounding.
  placed.reach = (shape.round ? placed.half.x : placed.half.Magnitude()) + kReachSlack;
  return placed;
}

bool WaveSightings::Overlaps(const Placed& shape, engine::Vector2 ball, float radius) {
  const engine::Vector2 offset = ball - shape.centre;
  // For a rectangle the reach is built on the half-diagonal, 5 for halves 3 and 4, so no turn can
  // put a corner outside this quick test.
  const float apart = shape.reach + radius;
  if (std::abs(offset.x) > apart || std::abs(offset.y) > apart) return false;
  if (shape.round) return offset.Magnitude() < shape.half.x + radius;
  const float c = shape.cos, s = shape.sin;
  // Turns the offset back by the shape's angle, so the rectangle can be treated as lying along the
  // axes.
  const engine::Vector2 local{c * offset.x + s * offset.y, -s * offset.x + c * offset.y};
  // How far the ball's middle lies beyond the edge on this axis, zero when within it. With halves
  // 2 and 1 and a middle at (5, 5), the gaps are 3 and 4, so a radius must exceed 5 to overlap.
  const float dx = std::max(0.0f, std::abs(local.x) - shape.half.x);
  const float dy = std::max(0.0f, std::abs(local.y) - shape.half.y);
  return dx * dx + dy * dy < radius * radius;
}

// The look must be an index into the times last given to Foresee. With no shapes the range is
// empty and the answer is false.
bool WaveSightings::Touches(engine::Vector2 ball, float radius, std::size_t look) const {
  const auto first = foreseen_.begin() + static_cast<std::ptrdiff_t>(look * shapes_.size());
  return std::any_of(first, first + static_cast<std::ptrdiff_t>(shapes_.size()),
                     [&](const Placed& shape) { return Overlaps(shape, ball, radius); });
}

void WaveSightings::Touched(engine::Vector2 ball, float radius, std::size_t look,
                            std::vector<bool>& hit) const {
  // Marks are only ever added, so a caller passing the same list for every look along a path
  // counts each shape once. A new path needs an empty list.
  hit.resize(shapes_.size(), false);
  const Placed* placed = foreseen_.data() + look * shapes_.size();
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    if (!hit[i] && Overlaps(placed[i], ball, radius)) hit[i] = true;
  }
}

}  // namespace Autoplay
