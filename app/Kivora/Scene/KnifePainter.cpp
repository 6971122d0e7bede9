#include "app/Kivora/Scene/KnifePainter.h"

#include <algorithm>
#include <cmath>

namespace Kivora {

std::shared_ptr<engine::Sprite> KnifePainter::Paint(const std::string& name, engine::Vector2 size,
                                                    engine::Vector2 pivot, const Shader& shade) {
  const int width = std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit)));
  const int height = std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit)));
  auto texture = std::make_shared<engine::Texture2D>(width, height, name);
  constexpr float kOffsets[] = {0.25f, 0.75f};
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      engine::Color sum{0, 0, 0, 0};
      for (const float dy : kOffsets) {
        for (const float dx : kOffsets) {
          const engine::Vector2 p{(static_cast<float>(column) + dx) / kPixelsPerUnit - pivot.x * size.x,
                                  (static_cast<float>(height - row) - dy) / kPixelsPerUnit -
                                      pivot.y * size.y};
          const engine::Color c = shade(p);
          sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
        }
      }
      const engine::Color pixel = sum.a > 0 ? engine::Color{sum.r / sum.a, sum.g / sum.a,
                                                            sum.b / sum.a, sum.a / 4}
                                            : engine::Color::Clear();
      texture->SetPixel(column, row, pixel);
    }
  }
  return engine::Sprite::Create(texture, {0, 0, static_cast<float>(width), static_cast<float>(height)},
                                pivot, kPixelsPerUnit);
}

engine::Color KnifePainter::Over(engine::Color a, engine::Color b) {
  const float alpha = b.a + a.a * (1 - b.a);
  if (alpha <= 0) return engine::Color::Clear();
  const auto blend = [&](float x, float y) { return (y * b.a + x * a.a * (1 - b.a)) / alpha; };
  return {blend(a.r, b.r), blend(a.g, b.g), blend(a.b, b.b), alpha};
}

engine::Color KnifePainter::Shade(engine::Color color, float light) {
  const auto channel = [light](float v) { return std::clamp(v * light, 0.0f, 1.0f); };
  return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

engine::Color KnifePainter::Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

bool KnifePainter::InEllipse(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 radii) {
  const float x = (p.x - centre.x) / radii.x, y = (p.y - centre.y) / radii.y;
  return x * x + y * y <= 1;
}

bool KnifePainter::InPolygon(engine::Vector2 p, const std::vector<engine::Vector2>& polygon) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const engine::Vector2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

bool KnifePainter::InBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half) {
  return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
}

}  // namespace Kivora
