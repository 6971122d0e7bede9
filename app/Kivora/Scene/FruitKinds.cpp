/*
 * Paints each fruit picture from a table of colours and radii, by a formula that gives a colour
 * for each point. The public getters go through Painted, which finds the table entry by name and
 * keeps one sprite per kind and picture. PaintPicture then draws the upright whole fruit or one
 * half of it. The halves turn each point to its place on screen and reuse the upright formulas, so
 * skin, cut face and icon agree in shape.
 */
#include "app/Kivora/Scene/FruitKinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "app/Kivora/Scene/KnifePainter.h"

namespace Kivora {
namespace {

using engine::Color;
using engine::Vector2;
using P = KnifePainter;

const Color kStem{0.42f, 0.27f, 0.12f, 1};
const Color kLeaf{0.25f, 0.65f, 0.2f, 1};
const Color kSeed{0.25f, 0.15f, 0.08f, 1};

// Names must differ, since Painted looks a kind up by name and takes the first match.
const std::array<FruitKind, 6> kKinds{{
    {"Apple", {0.86f, 0.12f, 0.16f, 1}, {0.98f, 0.93f, 0.74f, 1}, {0.95f, 0.2f, 0.2f, 1},
     {0.36f, 0.34f}, false, "AppleCut"},
    {"Orange", {1, 0.56f, 0.06f, 1}, {1, 0.74f, 0.25f, 1}, {1, 0.6f, 0.1f, 1}, {0.35f, 0.35f},
     false, "OrangeCut"},
    {"Lime", {0.42f, 0.78f, 0.16f, 1}, {0.78f, 0.95f, 0.45f, 1}, {0.55f, 0.9f, 0.25f, 1},
     {0.31f, 0.31f}, false, "LimeCut"},
    {"Plum", {0.48f, 0.16f, 0.55f, 1}, {0.96f, 0.78f, 0.32f, 1}, {0.62f, 0.18f, 0.62f, 1},
     {0.32f, 0.34f}, false, "PlumCut"},
    {"Lemon", {1, 0.9f, 0.18f, 1}, {1, 0.97f, 0.6f, 1}, {1, 0.93f, 0.3f, 1}, {0.38f, 0.29f},
     false, "LemonCut"},
    {"Melon", {0.16f, 0.55f, 0.22f, 1}, {0.96f, 0.25f, 0.33f, 1}, {0.95f, 0.2f, 0.3f, 1},
     {0.4f, 0.37f}, true, "MelonCut"},
}};

// The fruit upright, stem up: skin lit from the upper left, a highlight, stem and leaf.
Color Upright(const FruitKind& kind, Vector2 p) {
  Color color = Color::Clear();
  const Vector2 r = kind.radii;
  if (P::InEllipse(p, {0, 0}, r)) {
    const float nx = p.x / r.x, ny = p.y / r.y;
    // nx and ny run from -1 to 1 across the fruit, so one formula suits every radius. The middle
    // gets 1.08, the upper left edge about 0.97 and the lower right edge about 0.63.
    const float light = 1.08f - 0.28f * std::sqrt(nx * nx + ny * ny) + 0.12f * (ny - nx);
    Color skin = kind.skin;
    if (kind.striped && std::sin(nx * 9 + ny * 2) > 0.35f) skin = P::Shade(skin, 0.62f);
    color = P::Shade(skin, light);
    // The outer 7 percent is overwritten with plain dark skin, so light and stripes end at the
    // rim.
    if (!P::InEllipse(p, {0, 0}, r * 0.93f)) color = P::Shade(kind.skin, 0.7f);
    if (P::InEllipse(p, {-r.x * 0.38f, r.y * 0.4f}, r * 0.22f))
      color = P::Over(color, {1, 1, 1, 0.55f});
  }
  if (P::InBox(p, {0.02f, r.y + 0.03f}, {0.025f, 0.07f})) color = kStem;
  const Vector2 leaf = p - Vector2{0.12f, r.y + 0.04f};
  // The point is turned back by 0.5 radians into the leaf's own axes, which tilts the leaf about
  // 29 degrees up to the right.
  const float c = std::cos(0.5f), s = std::sin(0.5f);
  if (P::InEllipse({leaf.x * c + leaf.y * s, -leaf.x * s + leaf.y * c}, {0, 0}, {0.11f, 0.045f}))
    color = kLeaf;
  return color;
}

// The inside, upright: a rind, the flesh, a few seeds near the middle.
Color Inside(const FruitKind& kind, Vector2 p) {
  const Vector2 r = kind.radii;
  if (!P::InEllipse(p, {0, 0}, r)) return Color::Clear();
  if (!P::InEllipse(p, {0, 0}, r * 0.88f)) return P::Shade(kind.skin, 0.85f);
  Color color = P::Shade(kind.flesh, 1.0f - 0.12f * (p.y / r.y));
  for (int i = 0; i < 5; ++i) {
    // 1.2566 radians is a fifth of a turn, so the five seeds are evenly spaced.
    const float a = static_cast<float>(i) * 1.2566f;
    if (P::InEllipse(p, {std::cos(a) * r.x * 0.4f, std::sin(a) * r.y * 0.4f}, {0.03f, 0.045f}))
      color = kSeed;
  }
  return color;
}

// A half in the fruit's own frame, which play turns a quarter clockwise: its own point (x, y)
// shows on screen at (y, -x).
std::shared_ptr<engine::Sprite> Half(const FruitKind& kind, bool top, bool inside) {
  const Vector2 r = kind.radii;
  // The radii swap places because the half lies on its side: its own x axis runs along the fruit's
  // height. The 0.12 leaves room for the stem beyond the skin.
  const Vector2 size{2 * (r.y + 0.12f), r.x + 0.12f};
  // The pivot lies on the cut line, so two halves placed at the same point join into a whole
  // fruit.
  const Vector2 pivot{0.5f, top ? 0.0f : 1.0f};
  return P::Paint(kind.name + (top ? " top" : " bottom") + (inside ? " inside" : ""), size, pivot,
                  [&kind, top, inside](Vector2 own) {
                    // A point exactly on the cut line is painted in both halves, which leaves no
                    // gap between them.
                    if (top ? own.y < 0 : own.y > 0) return Color::Clear();
                    // For the apple, own (-0.34, 0) becomes screen (0, 0.34), the end with the
                    // stem.
                    const Vector2 screen{own.y, -own.x};
                    return inside ? Inside(kind, screen) : Upright(kind, screen);
                  });
}

std::shared_ptr<engine::Sprite> PaintWhole(const FruitKind& kind) {
  const Vector2 r = kind.radii;
  // The pivot sits below the middle because the stem needs room: of the apple's 0.98 height, 0.44
  // lies below the centre and 0.54 above.
  return P::Paint(kind.name, {2 * r.x + 0.1f, 2 * r.y + 0.3f}, {0.5f, 0.45f},
                  [&kind](Vector2 p) { return Upright(kind, p); });
}

// Each kind's pictures: skin top and bottom, cut face top and bottom, whole.
enum Picture { kSkinTop, kSkinBottom, kCutTop, kCutBottom, kWhole, kPictures };

std::shared_ptr<engine::Sprite> PaintPicture(const FruitKind& kind, Picture picture) {
  if (picture == kWhole) return PaintWhole(kind);
  return Half(kind, picture == kSkinTop || picture == kCutTop,
              picture == kCutTop || picture == kCutBottom);
}

// Each picture painted once a run.
const std::shared_ptr<engine::Sprite>& Painted(const FruitKind& kind, Picture picture) {
  static std::array<P::Once, kKinds.size() * kPictures> painted;
  const auto known = std::ranges::find(kKinds, kind.name, &FruitKind::name);
  if (known == kKinds.end()) throw std::out_of_range("no fruit kind " + kind.name);
  // The orange's kCutTop lands in slot 1 * 5 + 2 = 7. The table entry is painted, not the caller's
  // object, so the references the painters capture do not depend on a caller's copy.
  return painted[static_cast<std::size_t>(known - kKinds.begin()) * kPictures + picture].Get(
      [&] { return PaintPicture(*known, picture); });
}

}  // namespace

std::span<const FruitKind> FruitKinds::All() { return kKinds; }

std::shared_ptr<engine::Sprite> FruitKinds::Skin(const FruitKind& kind, bool top) {
  return Painted(kind, top ? kSkinTop : kSkinBottom);
}

std::shared_ptr<engine::Sprite> FruitKinds::CutFace(const FruitKind& kind, bool top) {
  return Painted(kind, top ? kCutTop : kCutBottom);
}

std::shared_ptr<engine::Sprite> FruitKinds::Whole(const FruitKind& kind) {
  return Painted(kind, kWhole);
}

}  // namespace Kivora
