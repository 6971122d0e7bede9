/*
 * Lays out the static surroundings from plain shapes and trigger boxes, all at the scene's root.
 * Zone makes an invisible trigger, and Build adds the behaviour that reacts to what enters it. The
 * scenery is computed from its index without random numbers, so it looks the same on each build.
 */
#include "app/Games/Jelly/JellyField.h"

#include <cmath>
#include <string>

#include "app/Games/Jelly/JBackgroundObject.h"
#include "app/Games/Jelly/JCollision.h"
#include "app/Games/Jelly/JColorChange.h"
#include "app/Games/Jelly/JObjectDestroyer.h"
#include "app/Games/Jelly/JRotation.h"
#include "app/Games/Jelly/JellyShapes.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

const Color kFloor = Color::FromBytes(226, 218, 245);
const Color kFrame = Color::FromBytes(255, 255, 255, 200);

GameObject& Zone(const char* name, Vector3 at, Vector3 size) {
  GameObject& zone = JellyShapes::Child(nullptr, name, at);
  auto* collider = zone.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
  collider->SetIsTrigger(true);
  return zone;
}

void Frame() {
  // The name comes from JCollision, so the two must keep sharing that constant.
  GameObject& frame = JellyShapes::Child(nullptr, std::string(JCollision::kPlayerHolderName), {});
  JellyShapes::Block(&frame, "Base", {0, 0.02f, 0}, {3, 0.06f, 1.4f}, kFrame);
  JellyShapes::Block(&frame, "Left Post", {-1.3f, 1.2f, 0}, {0.12f, 2.4f, 0.12f}, kFrame);
  JellyShapes::Block(&frame, "Right Post", {1.3f, 1.2f, 0}, {0.12f, 2.4f, 0.12f}, kFrame);
  // The posts stand 2.6 apart between centres; adding one post width of 0.12 gives 2.72, flush
  // with their outer sides.
  JellyShapes::Block(&frame, "Top Bar", {0, 2.45f, 0}, {2.72f, 0.12f, 0.12f}, kFrame);
}

// Blocks and balls far out on both sides, bobbing at their own pace.
void Scenery() {
  for (int i = 0; i < 12; ++i) {
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    const auto step = static_cast<float>(i);
    // For i = 4 this gives x = -8.3, y = 1 and z = 16, with a size of 0.95 and, as 4 % 3 is 1, a
    // ball of radius 0.475. The smallest distance to the side is 6.5, beyond the floor's edge at
    // 4.
    const Vector3 at{side * (6.5f + static_cast<float>(i % 3) * 1.8f),
                     1 + static_cast<float>(i % 4), 2 + step * 3.5f};
    const Color color = Color::HSVToRGB(std::fmod(0.55f + step * 0.07f, 1.0f), 0.35f, 0.95f);
    const float size = 0.6f + static_cast<float>(i % 3) * 0.35f;
    GameObject& object =
        i % 3 == 1 ? JellyShapes::Ball(nullptr, "Scenery", at, size / 2, color)
                   : JellyShapes::Block(nullptr, "Scenery", at, Vector3::One() * size, color);
    object.AddComponent<JBackgroundObject>();
    if (i % 3 == 0) object.AddComponent<JRotation>();
  }
}

}  // namespace

void JellyField::Build() {
  JellyShapes::Block(nullptr, "Floor", {0, -0.1f, 20}, {8, 0.2f, 52}, kFloor);
  Frame();
  // Spans z from -2.4 to -1.4, behind the frame's base, which ends at -0.7, so groups pass the
  // jelly before they are removed.
  Zone("Destroyer", {0, 2, -1.9f}, {14, 8, 1}).AddComponent<JObjectDestroyer>();
  auto* lights = Zone("Warning Zone", {0, 2, 2.5f}, {8, 4, 7}).AddComponent<JColorChange>();
  lights->colors = {Color::FromBytes(255, 112, 92), Color::FromBytes(150, 145, 175)};
  Scenery();
}

}  // namespace Games::Jelly
