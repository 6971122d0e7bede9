/*
 * Renders one small scene and compares it pixel by pixel with a stored PNG, once drawn by cairo
 * and once on the GPU. Both tests go through BuildScene and ExpectMatchesGolden and differ in how
 * many pixels may be off. The stored image comes from the cairo path: with the environment
 * variable set, that test writes it anew before comparing. When a comparison fails, the rendered
 * image is saved next to the test binary.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiPainter.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

// Built from the path of this source file, so the image is read from and written to the source
// tree, not the build directory.
const std::filesystem::path kGolden =
    std::filesystem::path(__FILE__).parent_path() / "golden" / "small_scene.png";

std::shared_ptr<Texture2D> ReadPng(const std::filesystem::path& path) {
  // A file that cannot be opened gives no bytes and raises no error here; the caller checks the
  // decoded image for null.
  std::ifstream file(path, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
  return Texture2D::Decode(bytes);
}

// Pixels whose channels differ by more than the tolerance.
int DifferentPixels(const Texture2D& a, const Texture2D& b, int tolerance) {
  int different = 0;
  const auto pa = a.Pixels(), pb = b.Pixels();
  // Steps through four channel bytes per pixel. Both images must have the same size, as the loop
  // is bounded by the first alone; ExpectMatchesGolden checks that beforehand.
  for (std::size_t i = 0; i < pa.size(); i += 4) {
    for (std::size_t c = 0; c < 4; ++c) {
      if (std::abs(int{pa[i + c]} - int{pb[i + c]}) > tolerance) {
        ++different;
        // A pixel counts once, however many of its channels differ.
        break;
      }
    }
  }
  return different;
}

std::filesystem::path NextToTheTest(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

}  // namespace

class GoldenTest : public testing_support::RenderTest {
 protected:
  // Runs after the base constructor and replaces its 64 by 64 screen.
  GoldenTest() { Screen::SetResolution(96, 96); }

  // Hides the MakeMesh of the base fixture and names the object after its mesh. The name has to be
  // read before the mesh is moved into the filter, which leaves the pointer null.
  void MakeMesh(std::shared_ptr<Mesh> mesh, Color color, Vector3 position, Vector3 euler) {
    auto* object = GameObject::Create(mesh->Name().c_str());
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetEulerAngles(euler);
    object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create(color));
  }

  void ExpectMatchesGolden(const std::string& actualName, int percentMayDiffer) {
    const auto actual = GetRenderer().RenderToImage();
    const auto golden = ReadPng(kGolden);
    const auto actualPath = NextToTheTest(actualName);
    if (!golden || golden->Width() != actual->Width() || golden->Height() != actual->Height()) {
      GetRenderer().SavePng(actualPath);
      // FAIL also returns from this function, so images of different sizes never reach the pixel
      // comparison.
      FAIL() << "No usable golden at " << kGolden << "; this run's image is at " << actualPath;
    }
    const int different = DifferentPixels(*actual, *golden, 8);
    // On the 96 by 96 image, 9216 pixels, 1 percent allows 92 to differ and 8 percent allows 737.
    if (different > actual->Width() * actual->Height() * percentMayDiffer / 100) {
      GetRenderer().SavePng(actualPath);
      ADD_FAILURE() << different << " pixels differ from " << kGolden << "; see " << actualPath;
    }
  }

  // Shapes, a checked sprite, two meshes and a translucent UI bar: one of each kind of drawing.
  void BuildScene() {
    MakeCamera({0.12f, 0.14f, 0.2f, 1});
    MakeShape("Floor", {0.3f, 0.6f, 0.35f, 1}, {0, -3.5f, 1}, {10, 3});
    MakeShape("Sun", {1, 0.8f, 0.2f, 1}, {-3, 3, 2}, {2, 2}).SetShape(SpriteShape::Circle);
    MakeShape("Hexagon", {0.8f, 0.3f, 0.8f, 1}, {3, 3, 0}, {2, 2})
        .SetShape(SpriteShape::Polygon, 6);
    auto checks = std::make_shared<Texture2D>(4, 4, "Checks");
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x)
        checks->SetPixel(x, y, (x + y) % 2 ? Color::White() : Color::Red());
    }
    SpriteRenderer& sprite = MakeShape("Checks", Color::White(), {-3, -1, 0}, {1, 1}, 2);
    // Four texels at 2 per unit make the sprite 2 units wide, about 19 pixels.
    sprite.SetSprite(Sprite::Create(checks, {0, 0, 4, 4}, {0.5f, 0.5f}, 2));
    MakeMesh(Mesh::Box({2, 2, 2}), {0.2f, 0.5f, 0.9f, 1}, {1, -0.5f, 0}, {30, 45, 0});
    MakeMesh(Mesh::RingSector(0.8f, 1.6f, 0.5f, 0, 270), {0.9f, 0.4f, 0.2f, 1}, {0, 1.5f, 0},
             {-60, 0, 0});
    // The bar is placed in screen pixels. At 9.6 pixels per unit the sun reaches up to about y 86,
    // so the bar, from 80 to 90, blends over its top as well as over the background.
    GetRenderer().SetOverlayPainter([](UiPainter& painter) {
      painter.FillQuad({Vector2{8, 80}, Vector2{8, 90}, Vector2{88, 90}, Vector2{88, 80}},
                       {1, 1, 1, 0.5f});
    });
  }
};

TEST_F(GoldenTest, SmallSceneMatchesItsGoldenImage) {
  // Without this the frame could come from the GPU, and an update would store the wrong kind of
  // image.
  GetRenderer().SetGpuFrames(false);  // the reference path
  BuildScene();
  if (std::getenv("TOLVANE_UPDATE_GOLDEN")) {
    std::filesystem::create_directories(kGolden.parent_path());
    ASSERT_TRUE(GetRenderer().SavePng(kGolden));
  }
  // Antialiased edges may move a little between cairo builds; shapes may not.
  ExpectMatchesGolden("small_scene.actual.png", 1);
}

TEST_F(GoldenTest, SmallSceneOnTheGpuMatchesTheReference) {
  BuildScene();
  // Whether the GPU was used is known only after a frame. If it fell back to cairo, the comparison
  // would merely repeat the test above.
  GetRenderer().RenderToImage();
  if (!GetRenderer().DrewOnGpu()) GTEST_SKIP() << "no GL context here";
  // Only edges differ: cairo grows opaque faces over their seams and antialiases by coverage,
  // the GPU draws whole pixels. At this small size the edges are some 6% of the image.
  ExpectMatchesGolden("small_scene.gpu.png", 8);
}
