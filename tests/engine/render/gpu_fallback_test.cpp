// A machine where EGL cannot make a context: the frame is still drawn, on cairo, and the log says
// why once. EGL's choice of driver is made for the whole process, so the case runs in a child
// process of this test binary with no EGL driver to find.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

constexpr const char* kChildFlag = "TOLVANE_TEST_NO_EGL_CHILD";

}  // namespace

class GpuFallbackTest : public testing_support::RenderTest {};

TEST_F(GpuFallbackTest, WithoutAnEglContextMeshesAreDrawnOnCairoAndTheLogSaysSoOnce) {
  if (!std::getenv(kChildFlag)) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string command = std::string(kChildFlag) +
                                "=1 __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json '" + self +
                                "' --gtest_filter=GpuFallbackTest.* >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run " << command << " to see why";
    return;
  }
  MakeCamera(Color::Black());
  auto* object = GameObject::Create("Box");
  object->AddComponent<MeshFilter>()->SetMesh(Mesh::Box({4, 4, 4}));
  object->AddComponent<MeshRenderer>()->SetSharedMaterial(Material::Create({1, 0, 0, 1}));
  for (int frame = 0; frame < 3; ++frame) {
    const auto image = GetRenderer().RenderToImage();
    EXPECT_GT(At(*image, kSize / 2, kSize / 2).r, 0.3f);
    EXPECT_FALSE(GetRenderer().DrewOnGpu());
  }
  EXPECT_EQ(Log::Count("frames are drawn with cairo"), 1);
}
