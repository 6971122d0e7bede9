/*
 * Checks the mesh builders, the geometry a mesh refuses, the colours of a material and the world
 * bounds and material sharing of renderers. The mesh and material tests work on plain objects,
 * while RendererBoundsTest runs on the EngineTest fixture because it creates game objects. Shapes
 * are judged by their bounds and by the winding of each triangle, not by exact vertex lists.
 */
#include "engine/render/Mesh.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One builder with the size and facing it should have. Only the sign of a dot product with outward
// is used, so its result need not be of unit length.
struct Built {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> build;
  Vector3 size;
  // Where "outwards" points from a triangle's centre.
  std::function<Vector3(Vector3)> outward;
};

// Enough for a convex shape around the origin: the centre of a face, seen from inside, lies on the
// side its normal points to.
Vector3 FromOrigin(Vector3 p) {
  return p;
}

}  // namespace

TEST(MeshTest, BuildersMakeClosedShapesOfTheirSizeFacingOutwards) {
  const Built shapes[] = {
      {"box",
       [] {
         return Mesh::Box({2, 4, 6});
       },
       {2, 4, 6},
       FromOrigin},
      {"sphere", [] { return Mesh::Sphere(1.5f); }, {3, 3, 3}, FromOrigin},
      {"cylinder", [] { return Mesh::Cylinder(0.5f, 2); }, {1, 2, 1}, FromOrigin},
      // A half ring from +x through -z to -x: the inner face looks towards the axis.
      {"ring sector",
       [] { return Mesh::RingSector(1, 2, 0.5f, 0, 180); },
       {4, 0.5f, 2},
       [](Vector3 p) {
         // Distance from the vertical axis, which tells the inner wall from the outer one.
         const float radius = Vector2{p.x, p.z}.Magnitude();
         // The top and bottom lie at y = 0.25 and -0.25. A wall triangle has corners on both, so
         // its centre is at a third of that, about 0.08, and stays under the 0.2 limit.
         if (std::abs(p.y) > 0.2f || radius < 0.05f) return Vector3{0, p.y, 0};
         if (std::abs(p.z) < 0.02f) return Vector3{0, 0, 1};  // an end cap, the ring lies at z < 0
         // 1.5 is halfway between the radii 1 and 2. The centres of flat wall pieces lie a little
         // inside their arc, so comparing with the exact radius would not do.
         return radius > 1.5f ? Vector3{p.x, 0, p.z} : Vector3{-p.x, 0, -p.z};
       }},
  };
  for (const Built& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const auto mesh = shape.build();
    ExpectNear(mesh->GetBounds().Size(), shape.size);
    // Without this an empty mesh would pass, as the loop below would have nothing to check.
    ASSERT_GT(mesh->TriangleCount(), 0);
    const auto& v = mesh->Vertices();
    const auto& t = mesh->Triangles();
    for (std::size_t i = 0; i < t.size(); i += 3) {
      const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
      const Vector3 centre = (a + b + c) / 3.0f;
      // The cross product is the normal that the winding gives. Strictly greater than zero also
      // fails a triangle without area, whose cross product is zero.
      EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), shape.outward(centre)), 0)
          << "triangle " << i / 3 << " at " << centre.x << " " << centre.y << " " << centre.z;
    }
  }
}

TEST(MeshTest, RingSectorAnglesTurnLikeARotationAboutTheVerticalAxis) {
  const auto first = Mesh::RingSector(1, 2, 1, 0, 30);
  const auto turned = Mesh::RingSector(1, 2, 1, 40, 70);
  // Vertices are compared by index, so both sectors need the same count and order; equal spans of
  // 30 degrees give that.
  ASSERT_EQ(first->Vertices().size(), turned->Vertices().size());
  const Quaternion rotation = Quaternion::Euler(0, 40, 0);
  for (std::size_t i = 0; i < first->Vertices().size(); ++i)
    ExpectNear(rotation * first->Vertices()[i], turned->Vertices()[i]);
}

TEST(MeshTest, BadGeometryIsRefused) {
  EXPECT_THROW(Mesh::RingSector(2, 1, 1, 0, 90), std::invalid_argument);
  EXPECT_THROW(Mesh::RingSector(-1, 1, 1, 0, 90), std::invalid_argument);
  Mesh mesh;
  // Index 2 points past the two vertices. The next call has two indices, which is no whole
  // triangle, and the count afterwards shows that refused geometry leaves the mesh empty.
  EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2}), std::invalid_argument);
  EXPECT_THROW(mesh.SetGeometry({{0, 0, 0}}, {0, 0}), std::invalid_argument);
  EXPECT_EQ(mesh.TriangleCount(), 0);
}

TEST(MaterialTest, NamedColoursWithTheMainOneAsShadingColour) {
  Material material("Tower");
  EXPECT_EQ(material.GetColor("_MidColor"), Color::Clear());
  EXPECT_FALSE(material.HasProperty("_MidColor"));
  EXPECT_EQ(material.ShadingColor(), Color::White());
  material.SetColor("_MainColor", Color::Red());
  EXPECT_EQ(material.ShadingColor(), Color::Red());
  // Without a name the colour goes to "_Color", which then wins over "_MainColor" for shading
  // while the latter keeps its value.
  material.SetColor(Color::Blue());
  EXPECT_EQ(material.GetColor("_Color"), Color::Blue());
  EXPECT_EQ(material.ShadingColor(), Color::Blue());
  EXPECT_EQ(material.GetColor("_MainColor"), Color::Red());
}

class RendererBoundsTest : public testing_support::EngineTest {};

TEST_F(RendererBoundsTest, SpriteBoundsFollowPixelsPerUnitPivotAndTransform) {
  auto* object = GameObject::Create("Sprite");
  object->GetTransform().SetPosition({10, 0, 0});
  object->GetTransform().SetLocalScale({2, 2, 1});
  auto* renderer = object->AddComponent<SpriteRenderer>();
  ExpectNear(renderer->GetBounds().Size(), {2, 2, 0});  // the unit shape, scaled

  auto texture = Texture2D::Solid(200, 100, Color::White());
  // 200 x 100 pixels at 100 per unit make 2 x 1 units, doubled by the scale to 4 x 2. Pivot {0, 0}
  // puts the lower left corner on the object, hence x from 10 to 14.
  renderer->SetSprite(Sprite::Create(texture, {0, 0, 200, 100}, {0, 0}, 100));
  const Bounds bounds = renderer->GetBounds();
  ExpectNear(bounds.Min(), {10, 0, 0});
  ExpectNear(bounds.Max(), {14, 2, 0});
}

TEST_F(RendererBoundsTest, MeshBoundsEncloseTheTurnedMeshOrCollapseOntoTheObject) {
  auto* object = GameObject::Create("Box");
  object->GetTransform().SetPosition({0, 5, 0});
  auto* renderer = object->AddComponent<MeshRenderer>();
  const Bounds empty = renderer->GetBounds();
  ExpectNear(empty.center, {0, 5, 0});
  ExpectNear(empty.Size(), {0, 0, 0});

  // The filter arrives after the renderer has already reported bounds, so these must be worked out
  // anew from the current mesh.
  object->AddComponent<MeshFilter>()->SetMesh(Mesh::Box({2, 1, 2}));
  object->GetTransform().SetEulerAngles({0, 45, 0});
  // A 2 x 2 footprint turned by 45 degrees reaches across its diagonal, about 2.83, along both x
  // and z; the height is unaffected.
  const float diagonal = 2 * std::sqrt(2.0f);
  ExpectNear(renderer->GetBounds().Size(), {diagonal, 1, diagonal});
  ExpectNear(renderer->GetBounds().center, {0, 5, 0});
}

TEST_F(RendererBoundsTest, OwnMaterialIsACopyLeavingTheSharedOneAlone) {
  const auto shared = Material::Create(Color::Red(), "Platform");
  auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
  auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // Asking for the own material swaps in a copy under the same name. From then on SharedMaterial
  // of this renderer returns that copy, which is why it can be handed to the other one below.
  a->GetMaterial().SetColor(Color::Green());
  EXPECT_EQ(a->GetMaterial().Name(), "Platform");
  EXPECT_EQ(a->SharedMaterial()->GetColor(), Color::Green());
  EXPECT_EQ(shared->GetColor(), Color::Red());
  EXPECT_EQ(b->SharedMaterial(), shared);
  b->SetSharedMaterial(a->SharedMaterial());
  EXPECT_EQ(b->SharedMaterial()->GetColor(), Color::Green());
}
