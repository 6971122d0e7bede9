/*
 * Builds the table of holder shapes and paints one board for each. Regular outlines and slot
 * circles are computed from angles, the irregular ones are written out as points. The table is
 * made on first use and never changes, so an index means the same shape in All, in Board and in
 * the holders KnifeField makes from them.
 */
#include "app/Kivora/Scene/HolderLayouts.h"

#include <cmath>
#include <numbers>

#include "app/Kivora/Scene/KnifeArt.h"
#include "app/Kivora/Scene/KnifePainter.h"

namespace Kivora {
namespace {

using engine::Vector2;

Vector2 Polar(float radius, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return {radius * std::cos(a), radius * std::sin(a)};
}

// count points on a circle, the first at the given angle.
std::vector<Vector2> Ring(int count, float radius, float firstDegrees = 90) {
  std::vector<Vector2> points;
  for (int i = 0; i < count; ++i)
    points.push_back(Polar(radius, firstDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(count)));
  return points;
}

std::vector<Vector2> Star(int tips, float outer, float inner) {
  std::vector<Vector2> points;
  // Even steps are tips and odd steps are notches. With five tips a step is 36 degrees: a tip at
  // 90, a notch at 126, a tip at 162.
  for (int i = 0; i < 2 * tips; ++i)
    points.push_back(Polar(i % 2 == 0 ? outer : inner, 90 + 180.0f * static_cast<float>(i) / static_cast<float>(tips)));
  return points;
}

std::vector<Vector2> Join(std::vector<Vector2> a, const std::vector<Vector2>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// No shape may have more slots than kMostSlots, because KnifeField::Fruits makes just that many
// fruits; the star uses all 10. Outline points must follow one another around the edge, since they
// are joined in order. The second ring of the triangle and of the star starts at an angle between
// two corners, so its slots face the edges or notches.
std::vector<HolderLayout> Make() {
  return {
      {"Circle", Ring(40, 0.95f), Ring(8, 1.28f)},
      {"Square", {{-0.85f, -0.85f}, {0.85f, -0.85f}, {0.85f, 0.85f}, {-0.85f, 0.85f}},
       Join(Ring(4, 1.22f, 0), Ring(4, 1.5f, 45))},
      {"Rectangle", {{-1.15f, -0.65f}, {1.15f, -0.65f}, {1.15f, 0.65f}, {-1.15f, 0.65f}},
       {{1.5f, 0}, {-1.5f, 0}, {0.6f, 1.0f}, {-0.6f, 1.0f}, {0.6f, -1.0f}, {-0.6f, -1.0f}}},
      {"Triangle", Ring(3, 1.15f), Join(Ring(3, 1.5f), Ring(3, 0.92f, 270))},
      {"Bat",
       {{0, 0.35f}, {0.35f, 0.75f}, {0.55f, 0.3f}, {1.35f, 0.55f}, {1.05f, -0.1f},
        {0.7f, -0.05f}, {0.45f, -0.45f}, {0.15f, -0.2f}, {0, -0.6f}, {-0.15f, -0.2f},
        {-0.45f, -0.45f}, {-0.7f, -0.05f}, {-1.05f, -0.1f}, {-1.35f, 0.55f}, {-0.55f, 0.3f},
        {-0.35f, 0.75f}},
       {{0, 0.8f}, {1.45f, 0.9f}, {-1.45f, 0.9f}, {0.85f, -0.5f}, {-0.85f, -0.5f}, {0, -0.95f},
        {0.6f, 0.8f}}},
      {"HourGlass",
       {{-0.85f, 1.0f}, {0.85f, 1.0f}, {0.18f, 0}, {0.85f, -1.0f}, {-0.85f, -1.0f}, {-0.18f, 0}},
       {{0.75f, 1.35f}, {-0.75f, 1.35f}, {0.75f, -1.35f}, {-0.75f, -1.35f}, {0.62f, 0},
        {-0.62f, 0}}},
      {"XMark",
       {{-0.25f, 0}, {-1.0f, 0.75f}, {-0.75f, 1.0f}, {0, 0.25f}, {0.75f, 1.0f}, {1.0f, 0.75f},
        {0.25f, 0}, {1.0f, -0.75f}, {0.75f, -1.0f}, {0, -0.25f}, {-0.75f, -1.0f},
        {-1.0f, -0.75f}},
       Join(Ring(4, 1.55f, 45), Ring(4, 0.72f, 0))},
      {"Star", Star(5, 1.1f, 0.48f), Join(Ring(5, 1.45f), Ring(5, 0.86f, 126))},
      {"Arrow",
       {{0, 1.15f}, {0.8f, 0.3f}, {0.3f, 0.3f}, {0.3f, -1.0f}, {-0.3f, -1.0f}, {-0.3f, 0.3f},
        {-0.8f, 0.3f}},
       {{0, 1.5f}, {1.15f, 0.3f}, {-1.15f, 0.3f}, {0.65f, -0.35f}, {-0.65f, -0.35f},
        {0.62f, -1.05f}, {-0.62f, -1.05f}}},
  };
}

}  // namespace

std::span<const HolderLayout> HolderLayouts::All() {
  static const std::vector<HolderLayout> layouts = Make();
  return layouts;
}

std::shared_ptr<engine::Sprite> HolderLayouts::Board(std::size_t index) {
  static std::vector<KnifePainter::Once> boards(All().size());
  // An index past the last layout throws std::out_of_range here, before the table is read with it.
  return boards.at(index).Get([index] { return KnifeArt::Board(All()[index].outline); });
}

}  // namespace Kivora
