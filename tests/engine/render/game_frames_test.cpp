// Each game's frame drawn on the GPU against the same frame on cairo, the reference.
// Both images are left next to the test binary to be looked at.
#include <gmock/gmock.h>

#include <string>

#include "app/Autoplay/AutoplayDriver.h"
#include "app/Shell/GameScenes.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

struct GameFrame {
  std::string key;
  int helixLevel;  // 0 keeps the first level
  int percentMayDiffer;
};

void PrintTo(const GameFrame& frame, std::ostream* out) {
  *out << frame.key << frame.helixLevel;
}

std::filesystem::path NextToTheTest(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

int DifferentPixels(const Texture2D& a, const Texture2D& b) {
  constexpr int kTolerance = 12;
  int different = 0;
  const auto pa = a.Pixels(), pb = b.Pixels();
  for (std::size_t i = 0; i < pa.size(); i += 4) {
    for (std::size_t c = 0; c < 4; ++c) {
      if (std::abs(int{pa[i + c]} - int{pb[i + c]}) > kTolerance) {
        ++different;
        break;
      }
    }
  }
  return different;
}

}  // namespace

class GameFramesTest : public testing_support::EngineTest,
                       public testing::WithParamInterface<GameFrame> {};

TEST_P(GameFramesTest, TheGpuFrameMatchesTheCairoFrame) {
  const GameFrame& frame = GetParam();
  Screen::SetResolution(270, 480);
  if (frame.helixLevel) Prefs::SetInt(Shell::Keys::Helix::kCurrentLevel, frame.helixLevel);
  Random::InitState(42);
  Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](Scene&) {});
  for (const Shell::GameScene& game : Shell::GameScenes::All())
    Engine().Scenes().AddAddressableScene(game.key, game.key, game.build);
  Addressables::LoadSceneAsync(frame.key);
  auto driver = Autoplay::AutoplayDriver::For(frame.key, Engine().GetInput());
  for (int i = 0; i < 150; ++i) {
    if (driver) driver->Step();
    Frames(1);
  }

  Renderer& renderer = Renderer::Current();
  const auto gpu = renderer.RenderToImage();
  const bool onGpu = renderer.DrewOnGpu();
  renderer.SavePng(NextToTheTest(frame.key + std::to_string(frame.helixLevel) + ".gpu.png"));
  renderer.SetGpuFrames(false);
  const auto cairo = renderer.RenderToImage();
  renderer.SavePng(NextToTheTest(frame.key + std::to_string(frame.helixLevel) + ".cairo.png"));
  if (!onGpu) GTEST_SKIP() << "no GL context here";
  const int area = gpu->Width() * gpu->Height();
  EXPECT_LE(DifferentPixels(*gpu, *cairo), area * frame.percentMayDiffer / 100);
}

// The 2D games differ only along edges, which cairo antialiases and the GPU draws in whole
// pixels; the 3D ones also where painter's order drew a far face over a near one: deep in the
// helix tower (level 40) cairo paints the column over the rings in front of it.
INSTANTIATE_TEST_SUITE_P(Games, GameFramesTest,
                         testing::Values(GameFrame{"jump", 0, 4}, GameFrame{"jump", 40, 15},
                                         GameFrame{"jelly", 0, 4}, GameFrame{"flappy", 0, 2},
                                         GameFrame{"wave", 0, 2}, GameFrame{"blockpuzzle", 0, 2},
                                         GameFrame{"rings", 0, 2}, GameFrame{"knife", 0, 2}));
