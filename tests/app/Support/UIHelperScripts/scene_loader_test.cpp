/*
 * Checks how the scene loader changes scenes: when the overlay shows and hides, which scene counts
 * as the previous one, and what happens to persistent singletons. Requests return before the scene
 * has changed, so the tests advance engine time between steps. The gameBuilds counter tells a
 * reload of Game from no load at all, since the active scene's name stays the same.
 */
#include <functional>
#include <ostream>

#include "app/Support/Extensions/Vantor_GenericManager.h"
#include "app/Support/UIHelperScripts/Vantor_UISceneLoader.h"
#include "engine/core/Log.h"
#include "tests/app/Support/UIHelperScripts/OverlayFixture.h"

namespace {

using Support::UIHelperScripts::Vantor_UISceneLoader;

// A singleton of the test's own, used to see whether persistent managers survive a load.
class Lasting : public Support::Extensions::Vantor_GenericManager<Lasting> {};

class SceneLoaderTest : public ui_testing::OverlayTest {
 protected:
  Vantor_UISceneLoader& Loader() { return *Vantor_UISceneLoader::Instance(); }
};

TEST_F(SceneLoaderTest, ReloadShowsTheLoaderWaitsHalfASecondAndHidesAfterTheLoad) {
  Load("Game");
  ASSERT_EQ(gameBuilds, 1);
  Loader().ReloadCurrentScene();
  Frames(kFadeFrames);
  EXPECT_TRUE(Shown(Loader()));
  // The fade frames plus 0.2 seconds stay short of the half-second wait. The next 0.2 seconds must
  // reach it.
  Engine().RunSeconds(0.2);
  EXPECT_EQ(gameBuilds, 1);
  // Stops at the moment of the build, so the next checks see the loader still on.
  ASSERT_TRUE(Engine().RunUntil([this] { return gameBuilds == 2; }, 0.2));
  EXPECT_EQ(ActiveScene(), "Game");
  EXPECT_TRUE(Loader().isLoaderOn);
  Frames(2);
  EXPECT_FALSE(Loader().isLoaderOn);
  Frames(kFadeFrames);
  EXPECT_TRUE(Hidden(Loader()));
}

TEST_F(SceneLoaderTest, PreviousSceneIsTheOneActiveWhenTheLastLoadBegan) {
  Loader().LoadScene("Game");
  Engine().RunSeconds(1);
  ASSERT_EQ(ActiveScene(), "Game");
  EXPECT_EQ(Loader().PreviousSceneName, "Menu");
  Loader().LoadPreviousScene();
  Engine().RunSeconds(1);
  EXPECT_EQ(ActiveScene(), "Menu");
  // The request to go back counts as a load too, so the two names swap and another call would
  // return to Game.
  EXPECT_EQ(Loader().PreviousSceneName, "Game");
}

TEST_F(SceneLoaderTest, WithoutTheLoaderTheSceneStillChanges) {
  // Index 2 is Game, and false leaves the loader out.
  Loader().LoadSceneIndex(2, false);
  Frames(kFadeFrames);
  EXPECT_FALSE(Loader().isLoaderOn);
  EXPECT_TRUE(Hidden(Loader()));
  Engine().RunSeconds(1);
  EXPECT_EQ(ActiveScene(), "Game");
}

struct TeardownCase {
  const char* name;
  std::function<void(Vantor_UISceneLoader&)> load;
  const char* scene;
  bool singletonsTornDown;
};

void PrintTo(const TeardownCase& c, std::ostream* os) {
  *os << c.name;
}

class SceneLoaderTeardownTest : public SceneLoaderTest,
                                public ::testing::WithParamInterface<TeardownCase> {};

TEST_P(SceneLoaderTeardownTest, OnlyTheSplashSceneTearsDownThePersistentSingletons) {
  const TeardownCase& c = GetParam();
  // Made before the load and watched through a Ref, which tells the original instance from one
  // made later.
  const engine::Ref<Lasting> lasting = Lasting::Instance();
  c.load(Loader());
  // One frame after the request is enough, so the teardown does not wait for the new scene.
  Frames(1);
  EXPECT_EQ(!engine::GameObject::Find("PersistantSingletons"), c.singletonsTornDown);
  EXPECT_EQ(!lasting, c.singletonsTornDown);
  Engine().RunSeconds(1);
  EXPECT_EQ(ActiveScene(), c.scene);
  // Instance() makes a new object if the old one was torn down.
  EXPECT_NE(Lasting::Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneLoaderTeardownTest,
    ::testing::Values(
        TeardownCase{"SplashByName", [](auto& l) { l.LoadScene("Splash"); }, "Splash", true},
        TeardownCase{"GameByName", [](auto& l) { l.LoadScene("Game"); }, "Game", false},
        TeardownCase{"SplashByIndex", [](auto& l) { l.LoadSceneIndex(0); }, "Splash", true},
        TeardownCase{"GameByIndex", [](auto& l) { l.LoadSceneIndex(2); }, "Game", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SceneLoaderTest, AnUnknownSceneIsReportedAndTheLoaderDoesNotHang) {
  Loader().LoadScene("Nowhere");
  Engine().RunSeconds(1);
  EXPECT_TRUE(engine::Log::Contains("Nowhere"));
  EXPECT_EQ(ActiveScene(), "Menu");
  // A failed load must still switch the loader off, or it would cover the scene for good.
  EXPECT_FALSE(Loader().isLoaderOn);
}

}  // namespace
