#include "app/Kivora/Scene/KnifePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <thread>
#include <utility>
#include <vector>

namespace Kivora {
namespace {

using engine::Color;

Color Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

Color Sum(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

// The mean of premultiplied samples, back to straight alpha.
Color Resolve(Color sum, int samples) {
  if (sum.a <= 0) return Color::Clear();
  return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / static_cast<float>(samples)};
}

// Whether four samples differ by a few byte steps at most: the shading runs smoothly over the
// pixel (a gradient, the grain), and their mean is as good as four samples inside it. An edge
// or a fine stripe differs by far more.
bool Smooth(const Color (&c)[4]) {
  constexpr float kTolerance = 4.0f / 255;
  const auto spread = [&](auto channel) {
    const auto [low, high] = std::minmax({channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])});
    return high - low <= kTolerance;
  };
  return spread([](Color x) { return x.r; }) && spread([](Color x) { return x.g; }) &&
         spread([](Color x) { return x.b; }) && spread([](Color x) { return x.a; });
}

// Where a sprite's pixels lie in world units around its pivot.
struct Frame {
  int width;
  int height;
  engine::Vector2 size;
  engine::Vector2 pivot;

  // From a position in pixels from the top-left.
  engine::Vector2 At(float x, float y) const {
    return {x / KnifePainter::kPixelsPerUnit - pivot.x * size.x,
            (static_cast<float>(height) - y) / KnifePainter::kPixelsPerUnit - pivot.y * size.y};
  }
};

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// The shading is sampled once at every pixel corner; only pixels whose corners differ (edges,
// fine detail) get four samples of their own, which keeps painting the art cheap.
void PaintRows(const KnifePainter::Shader& shade, const Frame& frame, int firstRow, int endRow,
               std::uint8_t* pixels) {
  const int width = frame.width;
  std::vector<Color> above(width + 1), below(width + 1);
  const auto line = [&](std::vector<Color>& corners, float y) {
    for (int column = 0; column <= width; ++column)
      corners[column] = Premultiplied(shade(frame.At(static_cast<float>(column), y)));
  };
  line(above, static_cast<float>(firstRow));
  constexpr float kOffsets[] = {0.25f, 0.75f};
  for (int row = firstRow; row < endRow; ++row) {
    const auto y = static_cast<float>(row);
    line(below, y + 1);
    std::uint8_t* out = pixels + static_cast<std::size_t>(row) * width * 4;
    for (int column = 0; column < width; ++column, out += 4) {
      const Color corners[4] = {above[column], above[column + 1], below[column], below[column + 1]};
      Color sum{0, 0, 0, 0};
      if (Smooth(corners)) {
        for (const Color c : corners) sum = Sum(sum, c);
      } else {
        const auto x = static_cast<float>(column);
        for (const float dy : kOffsets)
          for (const float dx : kOffsets) sum = Sum(sum, Premultiplied(shade(frame.At(x + dx, y + dy))));
      }
      const Color pixel = Resolve(sum, 4);
      out[0] = ToByte(pixel.r);
      out[1] = ToByte(pixel.g);
      out[2] = ToByte(pixel.b);
      out[3] = ToByte(pixel.a);
    }
    std::swap(above, below);
  }
}

}  // namespace

// Large sprites are painted in bands of rows at once, one a thread: the shaders are pure.
std::shared_ptr<engine::Sprite> KnifePainter::Paint(const std::string& name, engine::Vector2 size,
                                                    engine::Vector2 pivot, const Shader& shade) {
  const Frame frame{std::max(1, static_cast<int>(std::lround(size.x * kPixelsPerUnit))),
                    std::max(1, static_cast<int>(std::lround(size.y * kPixelsPerUnit))), size,
                    pivot};
  auto texture = std::make_shared<engine::Texture2D>(frame.width, frame.height, name);
  std::uint8_t* pixels = texture->Pixels().data();
  constexpr int kPixelsPerBand = 8 * 1024;
  const int bands = std::clamp(frame.width * frame.height / kPixelsPerBand, 1,
                               static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)));
  {
    std::vector<std::jthread> workers;
    for (int band = 1; band < bands; ++band) {
      workers.emplace_back([&, band] {
        PaintRows(shade, frame, frame.height * band / bands, frame.height * (band + 1) / bands, pixels);
      });
    }
    PaintRows(shade, frame, 0, frame.height / bands, pixels);
  }
  return engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)}, pivot,
      kPixelsPerUnit);
}

std::vector<std::shared_ptr<engine::Sprite>> KnifePainter::PaintAll(const std::vector<Job>& jobs) {
  std::vector<std::future<std::shared_ptr<engine::Sprite>>> painting;
  for (const Job& job : jobs) painting.push_back(std::async(std::launch::async, job));
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  for (auto& sprite : painting) sprites.push_back(sprite.get());
  return sprites;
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

bool KnifePainter::NearOutline(engine::Vector2 p, const std::vector<engine::Vector2>& polygon,
                               float distance) {
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const engine::Vector2 a = polygon[j], edge = polygon[i] - a, toP = p - a;
    const float length = edge.x * edge.x + edge.y * edge.y;
    const float t = length > 0 ? std::clamp((toP.x * edge.x + toP.y * edge.y) / length, 0.0f, 1.0f) : 0;
    const float dx = toP.x - edge.x * t, dy = toP.y - edge.y * t;
    if (dx * dx + dy * dy <= distance * distance) return true;
  }
  return false;
}

bool KnifePainter::InBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half) {
  return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
}

}  // namespace Kivora
