/*
 * Paints small square textures pixel by pixel and hands them out as sprites by name. Load looks in
 * a cache held as an engine subsystem; on a miss Draw picks a ring, a filled disc or a gradient
 * for the name, and the result is stored so that later calls share one sprite. A null from Draw is
 * passed on but not stored.
 */
#include "app/Games/Helix/HelixSprites.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/app/Engine.h"
#include "engine/math/Color.h"

namespace Games::Helix {

namespace {

constexpr int kSize = 64;

struct Cache {
  // std::less<> lets Load search with a string_view, without building a std::string for each
  // lookup.
  std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
};

std::shared_ptr<engine::Sprite> Framed(std::shared_ptr<engine::Texture2D> texture) {
  return engine::Sprite::Create(std::move(texture), {0, 0, kSize, kSize}, {0.5f, 0.5f}, kSize);
}

// A ring between two radii, as fractions of the half size; inner 0 fills the disc.
std::shared_ptr<engine::Sprite> Ring(std::string_view name, float inner, float outer,
                                     engine::Color color) {
  auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, std::string(name));
  const float half = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Distances are taken from pixel centres, hence the added half: pixel (32, 32) gives about
      // 0.02, while a corner gives about 1.39 and so stays clear even for a full disc.
      const float r =
          std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) /
          half;
      texture->SetPixel(x, y, r >= inner && r <= outer ? color : engine::Color::Clear());
    }
  }
  return Framed(std::move(texture));
}

// Top to bottom, from one colour to the other.
std::shared_ptr<engine::Sprite> Gradient(std::string_view name, engine::Color top,
                                         engine::Color bottom) {
  auto texture = std::make_shared<engine::Texture2D>(kSize, kSize, std::string(name));
  for (int y = 0; y < kSize; ++y) {
    // Dividing by kSize - 1 rather than kSize makes row 63 exactly the bottom colour.
    const engine::Color row =
        engine::Color::Lerp(top, bottom, static_cast<float>(y) / static_cast<float>(kSize - 1));
    for (int x = 0; x < kSize; ++x) texture->SetPixel(x, y, row);
  }
  return Framed(std::move(texture));
}

std::shared_ptr<engine::Sprite> Draw(std::string_view name) {
  using S = HelixSprites;
  if (name == S::kSelectedOuter)
    return Ring(name, 0.78f, 1, engine::Color::FromBytes(255, 214, 64));
  if (name == S::kDeselectedOuter) return Ring(name, 0.9f, 1, {1, 1, 1, 0.5f});
  if (name == S::kSoundOn) return Ring(name, 0, 1, {1, 1, 1, 0.9f});
  if (name == S::kDot) return Ring(name, 0, 1, engine::Color::White());
  if (name == S::kSoundOff) return Ring(name, 0.8f, 1, {1, 1, 1, 0.5f});
  const engine::Color tops[] = {
      {1, 0.8f, 0.6f, 0.25f}, {0.9f, 0.5f, 0.7f, 0.25f}, {0.4f, 0.5f, 0.9f, 0.25f}};
  // tops runs parallel to kBackdrops, so a new backdrop needs its colour at the same index.
  for (std::size_t i = 0; i < std::size(S::kBackdrops); ++i) {
    if (name == S::kBackdrops[i]) return Gradient(name, tops[i], engine::Color::Clear());
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<engine::Sprite> HelixSprites::Load(std::string_view name) {
  auto& sprites = engine::Engine::Current().Subsystem<Cache>().sprites;
  if (const auto found = sprites.find(name); found != sprites.end()) return found->second;
  auto drawn = Draw(name);
  if (drawn) sprites.emplace(std::string(name), drawn);
  return drawn;
}

}  // namespace Games::Helix
