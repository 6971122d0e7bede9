#include "app/Autoplay/WaveSightings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Autoplay {

namespace {

engine::Vector2 Max(engine::Vector2 a, engine::Vector2 b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y)};
}

engine::Vector2 Min(engine::Vector2 a, engine::Vector2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y)};
}

}  // namespace

void WaveSightings::Observe(double time, float bottom, float top) {
  shapes_.clear();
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
  byObject_ = std::move(seen);
}

// Motion is told from two looks; a shape seen for the first time is taken to stand still.
WaveSightings::Shape WaveSightings::Look(double time, const Shape* before,
                                         const engine::GameObject& object) {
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
  if (step <= 0) return shape;
  const auto rate = static_cast<float>(1 / step);
  shape.drift = (shape.centre - before->centre) * rate;
  shape.turn = std::remainder(shape.angle - before->angle, 2 * std::numbers::pi_v<float>) * rate;
  shape.growth = (shape.half - before->half) * rate;
  shape.largest = Max(shape.half, before->largest);
  shape.peaked = before->peaked || shape.growth.x < 0 || shape.growth.y < 0;
  return shape;
}

engine::Vector2 WaveSightings::HalfAfter(const Shape& shape, float seconds) {
  const engine::Vector2 grown = Max(shape.half, shape.half + shape.growth * seconds);
  return shape.peaked ? Min(grown, Max(shape.half, shape.largest)) : grown;
}

bool WaveSightings::Overlaps(const Shape& shape, engine::Vector2 ball, float radius,
                             float seconds) {
  const engine::Vector2 half = HalfAfter(shape, seconds);
  const engine::Vector2 offset = ball - (shape.centre + shape.drift * seconds);
  if (shape.round) return offset.Magnitude() < half.x + radius;
  const float angle = shape.angle + shape.turn * seconds;
  const float c = std::cos(angle), s = std::sin(angle);
  const engine::Vector2 local{c * offset.x + s * offset.y, -s * offset.x + c * offset.y};
  const float dx = std::max(0.0f, std::abs(local.x) - half.x);
  const float dy = std::max(0.0f, std::abs(local.y) - half.y);
  return dx * dx + dy * dy < radius * radius;
}

bool WaveSightings::Touches(engine::Vector2 ball, float radius, float seconds) const {
  return std::any_of(shapes_.begin(), shapes_.end(),
                     [&](const Shape& shape) { return Overlaps(shape, ball, radius, seconds); });
}

void WaveSightings::Touched(engine::Vector2 ball, float radius, float seconds,
                            std::vector<bool>& hit) const {
  hit.resize(shapes_.size(), false);
  for (std::size_t i = 0; i < shapes_.size(); ++i) {
    if (!hit[i] && Overlaps(shapes_[i], ball, radius, seconds)) hit[i] = true;
  }
}

}  // namespace Autoplay
