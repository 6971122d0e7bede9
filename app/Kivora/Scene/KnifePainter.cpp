#include "app/Kivora/Scene/KnifePainter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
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

// Whether four samples differ by less than a tenth in every channel: the shading runs smoothly
// between them (a gradient, the grain), and blending them is as good as sampling inside. An
// edge differs by more, and a step in colour smaller than that shows no jagged edge anyway.
bool Smooth(const Color (&c)[4]) {
  constexpr float kTolerance = 24.0f / 255;
  const auto spread = [&](auto channel) {
    const auto [low, high] = std::minmax({channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])});
    return high - low <= kTolerance;
  };
  return spread([](Color x) { return x.r; }) && spread([](Color x) { return x.g; }) &&
         spread([](Color x) { return x.b; }) && spread([](Color x) { return x.a; });
}

// Where a sprite's pixels lie in world units around its pivot.
struct Frame {
  engine::Vector2 size;
  engine::Vector2 pivot;
  float pixelsPerUnit;
  int width = std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)));
  int height = std::max(1, static_cast<int>(std::lround(size.y * pixelsPerUnit)));

  // From a position in pixels from the top-left.
  engine::Vector2 At(float x, float y) const {
    return {x / pixelsPerUnit - pivot.x * size.x,
            (static_cast<float>(height) - y) / pixelsPerUnit - pivot.y * size.y};
  }
};

Color Scaled(Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a * by}; }

// Between four corners (top-left, top-right, bottom-left, bottom-right), fx across and fy down.
Color Bilinear(const Color (&c)[4], float fx, float fy) {
  return Sum(Sum(Scaled(c[0], (1 - fx) * (1 - fy)), Scaled(c[1], fx * (1 - fy))),
             Sum(Scaled(c[2], (1 - fx) * fy), Scaled(c[3], fx * fy)));
}

// The shading, premultiplied, at a position in pixels from the top-left.
struct Sampler {
  const KnifePainter::Shader& shade;
  const Frame& frame;
  Color operator()(float x, float y) const { return Premultiplied(shade(frame.At(x, y))); }
};

constexpr int kBlock = 2;

Color Supersampled(const Sampler& sample, int column, int row) {
  constexpr float kOffsets[] = {0.25f, 0.75f};
  Color sum{0, 0, 0, 0};
  for (const float dy : kOffsets)
    for (const float dx : kOffsets)
      sum = Sum(sum, sample(static_cast<float>(column) + dx, static_cast<float>(row) + dy));
  return Resolve(sum, 4);
}

// A block's pixels: blended from its corners where they agree, four samples each where not.
void PaintBlock(const Sampler& sample, const Color (&corners)[4], int left, int top,
                engine::Texture2D& texture) {
  const bool smooth = Smooth(corners);
  for (int row = top; row < std::min(top + kBlock, texture.Height()); ++row) {
    for (int column = left; column < std::min(left + kBlock, texture.Width()); ++column) {
      const float fx = (static_cast<float>(column - left) + 0.5f) / kBlock;
      const float fy = (static_cast<float>(row - top) + 0.5f) / kBlock;
      texture.SetPixel(column, row,
                       smooth ? Resolve(Bilinear(corners, fx, fy), 1)
                              : Supersampled(sample, column, row));
    }
  }
}

// The shading is sampled at the corners of blocks of 2 x 2 pixels; only blocks over an edge or
// fine detail get four samples in every pixel. That keeps painting the art cheap.
void PaintPixels(const Sampler& sample, engine::Texture2D& texture) {
  const int blocks = (texture.Width() + kBlock - 1) / kBlock;
  std::vector<Color> above(blocks + 1), below(blocks + 1);
  const auto line = [&](std::vector<Color>& corners, int y) {
    for (int block = 0; block <= blocks; ++block)
      corners[block] = sample(static_cast<float>(block * kBlock), static_cast<float>(y));
  };
  line(above, 0);
  for (int top = 0; top < texture.Height(); top += kBlock) {
    line(below, top + kBlock);
    for (int block = 0; block < blocks; ++block) {
      const Color corners[4] = {above[block], above[block + 1], below[block], below[block + 1]};
      PaintBlock(sample, corners, block * kBlock, top, texture);
    }
    std::swap(above, below);
  }
}

}  // namespace

std::shared_ptr<engine::Sprite> KnifePainter::Paint(const std::string& name, engine::Vector2 size,
                                                    engine::Vector2 pivot, const Shader& shade,
                                                    float pixelsPerUnit) {
  const Frame frame{size, pivot, pixelsPerUnit};
  auto texture = std::make_shared<engine::Texture2D>(frame.width, frame.height, name);
  PaintPixels({shade, frame}, *texture);
  return engine::Sprite::Create(
      texture, {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)}, pivot,
      pixelsPerUnit);
}

// A few workers take the jobs in order, so the first (the largest) starts at once: a thread a
// job costs more in making threads than painting gains on a machine with few cores.
std::vector<std::shared_ptr<engine::Sprite>> KnifePainter::PaintAll(const std::vector<Job>& jobs) {
  std::vector<std::shared_ptr<engine::Sprite>> sprites(jobs.size());
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t job = next++; job < jobs.size(); job = next++) sprites[job] = jobs[job]();
  };
  const std::size_t workers =
      std::min<std::size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
  {
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < workers; ++i) helpers.emplace_back(work);
    work();
  }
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

float KnifePainter::DistanceToOutline(engine::Vector2 p, const std::vector<engine::Vector2>& polygon) {
  float nearest = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const engine::Vector2 a = polygon[j], edge = polygon[i] - a, toP = p - a;
    const float length = edge.x * edge.x + edge.y * edge.y;
    const float t = length > 0 ? std::clamp((toP.x * edge.x + toP.y * edge.y) / length, 0.0f, 1.0f) : 0;
    const float dx = toP.x - edge.x * t, dy = toP.y - edge.y * t;
    nearest = std::min(nearest, dx * dx + dy * dy);
  }
  return std::sqrt(nearest);
}

bool KnifePainter::InBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 half) {
  return std::abs(p.x - centre.x) <= half.x && std::abs(p.y - centre.y) <= half.y;
}

}  // namespace Kivora
