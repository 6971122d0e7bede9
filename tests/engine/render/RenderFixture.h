/*
 * Shared base for the render tests. A test derives from RenderTest, whose constructor sets the
 * screen size; it then makes a camera, shapes and meshes as game objects, renders through
 * GetRenderer and reads single pixels back with At. Box, SameColor and EXPECT_COLOR stand outside
 * the class, so canvas tests that build no scene can use them too.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiPainter.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A small screen watched by an orthographic camera 10 units high, centred on the origin.
class RenderTest : public EngineTest {
 public:
  static constexpr int kSize = 64;

  // The colour at a screen point (pixels from the bottom-left, y up).
  static engine::Color At(const engine::Texture2D& image, int x, int y) {
    // Image rows count down from the top, so y is flipped: in an image 64 high, y 0 reads row 63.
    return image.GetPixel(x, image.Height() - 1 - y);
  }

 protected:
  // This runs before the constructor of a derived fixture, which can therefore set another
  // resolution after it.
  RenderTest() { engine::Screen::SetResolution(kSize, kSize); }

  engine::Camera& MakeCamera(engine::Color background = engine::Color::White()) {
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    // The camera looks along +z, so an object at z 0 lies 10 units in front of it, and a smaller z
    // is nearer.
    object->GetTransform().SetPosition({0, 0, -10});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetBackgroundColor(background);
    return *camera;
  }

  engine::SpriteRenderer& MakeShape(const char* name, engine::Color color, engine::Vector3 position,
                                    engine::Vector2 size = {4, 4}, int order = 0) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetColor(color);
    renderer->SetShapeSize(size);
    renderer->SetSortingOrder(order);
    return *renderer;
  }

  // A mesh in one plain colour, placed and turned.
  engine::MeshRenderer& MakeMesh(const char* name, std::shared_ptr<engine::Mesh> mesh,
                                 engine::Color color, engine::Vector3 position,
                                 engine::Vector3 euler = {}) {
    auto* object = engine::GameObject::Create(name);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(euler);
    // The caller may keep its own pointer to the mesh and change the geometry after the object is
    // made.
    object->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(color));
    return *renderer;
  }

  engine::Renderer& GetRenderer() { return engine::Renderer::Current(); }
};

inline constexpr engine::Color kRed{1, 0, 0, 1};
inline constexpr engine::Color kBlue{0, 0, 1, 1};
inline constexpr engine::Color kGreen{0, 1, 0, 1};
inline constexpr int kCentre = RenderTest::kSize / 2;

// A screen quad over the box, from its bottom-left corner round by its top.
inline engine::ScreenQuad Box(float left, float bottom, float right, float top) {
  using engine::Vector2;
  return {Vector2{left, bottom}, Vector2{left, top}, Vector2{right, top}, Vector2{right, bottom}};
}

// Channels within 2/255 of each other.
inline bool SameColor(engine::Color a, engine::Color b) {
  // The extra half step keeps float rounding from failing a difference of exactly 2 levels, while
  // 3 levels still fail.
  constexpr float tolerance = 2.5f / 255.0f;
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

inline std::string Describe(engine::Color c) {
  return ::testing::PrintToString(std::vector<float>{c.r, c.g, c.b, c.a});
}

// The arguments are evaluated a second time when the check fails, so a drawing call inside them is
// then repeated. The names are fully qualified so that the macro also works outside this
// namespace.
#define EXPECT_COLOR(actual, expected)                                     \
  EXPECT_TRUE(::testing_support::SameColor(actual, expected))              \
      << "actual " << ::testing_support::Describe(actual) << ", expected " \
      << ::testing_support::Describe(expected)

}  // namespace testing_support
