/*
 * Paints the knife, boards, blender, cup, backdrop and drop as functions from a point to a colour,
 * in world units around the sprite's pivot. Within a painter the order of the tests decides what
 * lies in front: the first return wins, while the board and backdrop lay later colours over
 * earlier ones. Except for Board, each getter keeps its sprite in a local static; boards are kept
 * by HolderLayouts.
 */
#include "app/Kivora/Scene/KnifeArt.h"

#include <algorithm>
#include <cmath>

#include "app/Kivora/Scene/KnifePainter.h"

namespace Kivora {
namespace {

using engine::Color;
using engine::Vector2;
using P = KnifePainter;

const Color kSteel{0.82f, 0.85f, 0.9f, 1};
const Color kHandle{0.45f, 0.24f, 0.1f, 1};
const Color kWood{0.74f, 0.5f, 0.27f, 1};
const Color kGlass{0.78f, 0.92f, 1, 0.35f};

std::shared_ptr<engine::Sprite> PaintKnife() {
  const Vector2 size = KnifeArt::kKnifeSize;
  return P::Paint("Knife", size, {0.5f, 0.5f}, [](Vector2 p) {
    // Blade above, a guard, the handle below; the tip at the top.
    if (p.y > -0.08f) {
      // The blade has its full half width of 0.075 up to y = 0.38 and narrows to nothing at 0.63;
      // at 0.505 it is 0.0375. The clamp keeps the part below 0.38 from growing wider.
      const float half = 0.075f * std::clamp((0.63f - p.y) / 0.25f, 0.0f, 1.0f);
      if (std::abs(p.x) > half || p.y > 0.64f) return Color::Clear();
      // A bright left and a dark right side meet at x = 0 and make the blade look ridged.
      const float light = p.x < 0 ? 1.1f : 0.85f;
      return P::Shade(kSteel, light - 0.1f * (p.y + 0.08f));
    }
    // The blade has already returned, so this band only needs its lower bound: the guard covers
    // -0.14 to -0.08.
    if (p.y > -0.14f) return std::abs(p.x) < 0.12f ? Color{0.3f, 0.3f, 0.34f, 1} : Color::Clear();
    if (std::abs(p.x) > 0.065f || p.y < -0.64f) return Color::Clear();
    for (const float rivet : {-0.28f, -0.48f}) {
      if (P::InEllipse(p, {0, rivet}, {0.025f, 0.025f})) return Color{0.85f, 0.8f, 0.6f, 1};
    }
    return P::Shade(kHandle, p.x < 0 ? 1.15f : 0.9f);
  });
}

// The backdrop is all soft shading, and the largest picture: half the detail of the others
// shows no difference.
constexpr float kBackdropPixelsPerUnit = KnifePainter::kPixelsPerUnit / 2;

std::shared_ptr<engine::Sprite> PaintBackdrop() {
  return P::Paint("Backdrop", {6, 11}, {0.5f, 0.5f}, [](Vector2 p) {
    // t is 0 at the bottom edge of the 11 unit high picture, 0.5 at the middle and 1 at the top.
    const float t = std::clamp((p.y + 5.5f) / 11, 0.0f, 1.0f);
    Color sky = P::Mix({0.98f, 0.78f, 0.55f, 1}, {0.36f, 0.58f, 0.82f, 1}, t);
    // A table top along the bottom, with a plank line.
    if (p.y < -3.6f) sky = P::Shade(kWood, 0.8f + 0.1f * std::sin(p.x * 3 + p.y * 0.5f));
    // Drawn after the table, so the dark line covers the seam between sky and wood.
    if (std::abs(p.y + 3.6f) < 0.04f) sky = P::Shade(kWood, 0.55f);
    // Soft rings behind the holder.
    const float ring = std::hypot(p.x, p.y - 1.6f);
    // The white fades from 0.08 at the centre to 0 at radius 2.4, so the glow has no visible edge.
    if (ring < 2.4f) sky = P::Over(sky, {1, 1, 1, 0.08f * (1 - ring / 2.4f)});
    return sky;
  }, kBackdropPixelsPerUnit);
}

}  // namespace

std::shared_ptr<engine::Sprite> KnifeArt::Knife() {
  // Initialising a local static is thread-safe in C++: one caller paints and the others wait for
  // it.
  static const auto sprite = PaintKnife();
  return sprite;
}

std::shared_ptr<engine::Sprite> KnifeArt::Board(const std::vector<Vector2>& outline) {
  float extent = 0;
  for (const Vector2 point : outline) extent = std::max({extent, std::abs(point.x), std::abs(point.y)});
  // The largest coordinate on either axis sets a square that holds every corner with 0.05 to
  // spare; the rectangle, with 1.15, gets a side of 2.4.
  const float side = 2 * extent + 0.1f;
  constexpr float kRim = 0.06f;
  // Around the middle, a disc that no edge reaches: a point well inside it is inside the board
  // and off its rim without a walk along the outline.
  const float clear = P::InPolygon({0, 0}, outline) ? P::DistanceToOutline({0, 0}, outline) - kRim : 0;
  return P::Paint("Holder", {side, side}, {0.5f, 0.5f}, [outline, clear](Vector2 p) {
    const float fromMiddle = std::hypot(p.x, p.y);
    // For the square, clear is 0.85 - 0.06 = 0.79, so points nearer than that skip both outline
    // tests. When clear is zero or less no point passes, and each one gets the full tests.
    const bool inMiddle = fromMiddle < clear;
    if (!inMiddle && !P::InPolygon(p, outline)) return Color::Clear();
    // Rings of the grain around the middle, and a darker edge.
    const float grain = 0.9f + 0.1f * std::sin(fromMiddle * 22);
    Color wood = P::Shade(kWood, grain);
    if (!inMiddle && P::DistanceToOutline(p, outline) <= kRim) wood = P::Shade(kWood, 0.6f);
    // Points off the board have already returned, so this grey hub cannot spill past the outline.
    if (P::InEllipse(p, {0, 0}, {0.12f, 0.12f})) wood = Color{0.35f, 0.35f, 0.38f, 1};
    return wood;
  });
}

std::shared_ptr<engine::Sprite> KnifeArt::BlenderJar() {
  static const auto sprite = P::Paint("Blender Jar", {1.0f, 1.35f}, {0.5f, 0.26f}, [](Vector2 p) {
    const bool body = P::InBox(p, {0, 0.3f}, {0.4f, 0.62f});
    if (!body) return P::InBox(p, {0, 0.96f}, {0.46f, 0.05f}) ? Color{0.3f, 0.3f, 0.34f, 1}
                                                               : Color::Clear();
    const bool rim = !P::InBox(p, {0, 0.3f}, {0.36f, 0.58f});
    // The rim is what lies in the outer box but not in the slightly smaller inner one.
    if (rim) return Color{0.9f, 0.97f, 1, 0.7f};
    if (p.x < -0.22f && p.x > -0.3f) return Color{1, 1, 1, 0.45f};
    return kGlass;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> KnifeArt::BlenderBase() {
  static const auto sprite = P::Paint("Blender Base", {1.0f, 0.45f}, {0.5f, 0.5f}, [](Vector2 p) {
    // The lower part tapers: the box's width value falls from 0.44 at y = 0 to 0.40 at y = -0.2.
    if (!P::InBox(p, {0, 0}, {0.44f - 0.2f * std::max(0.0f, -p.y), 0.2f})) return Color::Clear();
    if (P::InEllipse(p, {0, -0.02f}, {0.07f, 0.07f})) return Color{0.95f, 0.3f, 0.25f, 1};
    return P::Shade({0.5f, 0.52f, 0.58f, 1}, 1.1f - 0.8f * std::abs(p.x));
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> KnifeArt::JuiceBlock() {
  // The height of 0.11 equals the spacing of the blocks in KnifeField::Blender, so full blocks
  // stack without gaps. Change the two together.
  static const auto sprite = P::Paint("Juice Block", {0.72f, 0.11f}, {0.5f, 0}, [](Vector2 p) {
    return Color{1, 1, 1, 0.92f - 0.1f * std::abs(p.x)};
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> KnifeArt::JuiceCup() {
  static const auto sprite = P::Paint("Juice Cup", {0.6f, 0.95f}, {0.5f, 0}, [](Vector2 p) {
    // The straw is tested first, so it stays visible in front of the cup. Its centre moves right
    // as y rises, which makes it lean.
    if (P::InBox(p, {0.12f + p.y * 0.1f, 0.62f}, {0.02f, 0.3f})) return Color{0.95f, 0.3f, 0.5f, 1};
    const float half = 0.18f + 0.07f * p.y;
    if (std::abs(p.x) > half || p.y > 0.7f || p.y < 0) return Color::Clear();
    if (std::abs(p.x) > half - 0.03f || p.y < 0.03f) return Color{0.9f, 0.97f, 1, 0.8f};
    // Juice fills the cup up to 0.56; from there to the brim at 0.7 only glass remains.
    if (p.y < 0.56f) return Color{1, 0.72f, 0.1f, 1};
    return kGlass;
  });
  return sprite;
}

std::shared_ptr<engine::Sprite> KnifeArt::Backdrop() {
  static const auto sprite = PaintBackdrop();
  return sprite;
}

std::shared_ptr<engine::Sprite> KnifeArt::Drop() {
  static const auto sprite = P::Paint("Drop", {0.16f, 0.16f}, {0.5f, 0.5f}, [](Vector2 p) {
    return P::InEllipse(p, {0, 0}, {0.07f, 0.07f}) ? Color::White() : Color::Clear();
  });
  return sprite;
}

}  // namespace Kivora
