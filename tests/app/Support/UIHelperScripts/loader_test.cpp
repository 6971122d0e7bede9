/*
 * Drives the loader overlay and the splash loader through their shared instances and checks how
 * they count requests, turn their spinners and show their texts. The fixture registers the overlay
 * templates first, so Instance() has something to build from. Panels fade, so visibility is read
 * only after enough frames have run, while the request count and the texts change at once.
 */
#include <cmath>
#include <ostream>

#include "app/Support/UIHelperScripts/Vantor_UILoader.h"
#include "app/Support/UIHelperScripts/Vantor_UISplashLoader.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/app/Support/UIHelperScripts/OverlayFixture.h"

namespace {

using Support::UIHelperScripts::Vantor_UILoader;
using Support::UIHelperScripts::Vantor_UILoaderBase;
using Support::UIHelperScripts::Vantor_UISplashLoader;

// Start and stop requests: 's' StartLoader, 't' StopLoader, 'f' StopLoader(true).
struct RequestCase {
  const char* name;
  std::string requests;
  bool on;
  // The expected LoaderTriggerCount after all requests, which can be above zero while the loader
  // is hidden.
  int outstanding;
};

// Found by gtest through argument-dependent lookup, so a failing case is printed by name and not
// as raw bytes.
void PrintTo(const RequestCase& c, std::ostream* os) {
  *os << c.name;
}

class LoaderRequestTest : public ui_testing::OverlayTest,
                          public ::testing::WithParamInterface<RequestCase> {};

// All requests are made before any frame runs, so the final state must follow from the count and
// not from fades in progress.
TEST_P(LoaderRequestTest, ShowsWhileAnyStartIsOutstanding) {
  const RequestCase& c = GetParam();
  Vantor_UILoader& loader = *Vantor_UILoader::Instance();
  for (const char request : c.requests) {
    if (request == 's') loader.StartLoader();
    if (request == 't') loader.StopLoader();
    if (request == 'f') loader.StopLoader(true);
  }
  Frames(kFadeFrames);
  EXPECT_EQ(loader.isLoaderOn, c.on);
  // Shown and Hidden are separate checks, so a panel stuck halfway through a fade fails either
  // way.
  EXPECT_EQ(c.on ? Shown(loader) : Hidden(loader), true);
  EXPECT_EQ(loader.LoaderTriggerCount(), c.outstanding);
}

// A forced stop hides the loader but takes only one off the count: "sssf" leaves 2, a further
// start makes 3 and shows it again, and three plain stops then reach 0. The count does not go
// below zero, so "tts" ends at 1.
INSTANTIATE_TEST_SUITE_P(
    Requests, LoaderRequestTest,
    ::testing::Values(RequestCase{"OneStart", "s", true, 1},
                      RequestCase{"TwoStartsOneStop", "sst", true, 1},
                      RequestCase{"TwoStartsTwoStops", "sstt", false, 0},
                      RequestCase{"ForcedStopKeepsTheCount", "sssf", false, 2},
                      RequestCase{"StartAfterAForcedStopShowsAgain", "sssfs", true, 3},
                      RequestCase{"ThreePlainStopsAfterThat", "sssfsttt", false, 0},
                      RequestCase{"StopWithoutStart", "t", false, 0},
                      RequestCase{"StopWithoutStartThenStart", "tts", true, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// The spinner's turn so far, in whole steps of 45 degrees.
int Steps(const Vantor_UILoaderBase& loader) {
  // Adding 360 brings a small negative angle into range, and rounding absorbs float error. A full
  // turn reads as 0 again, so tests must stay below eight steps.
  const float z = loader.Loader->GetTransform().LocalEulerAngles().z;
  return static_cast<int>(std::lround(std::fmod(z + 360.0f, 360.0f) / 45.0f));
}

class SpinnerTest : public ui_testing::OverlayTest {};

// 0.35 seconds holds three whole steps of 0.1, with half a step to spare for frame timing.
// Stopping leaves the spinner at its angle and does not turn it back.
TEST_F(SpinnerTest, TurnsAStepEveryTenthOfASecondOnlyWhileOn) {
  Vantor_UILoader& loader = *Vantor_UILoader::Instance();
  Frames(kFadeFrames);
  EXPECT_EQ(Steps(loader), 0);
  loader.StartLoader();
  Engine().RunSeconds(0.35);
  EXPECT_EQ(Steps(loader), 3);
  loader.StopLoader();
  Engine().RunSeconds(0.5);
  EXPECT_EQ(Steps(loader), 3);
}

// At half speed 0.65 real seconds are 0.325 seconds of game time: three steps for the loader, six
// for the splash.
TEST_F(SpinnerTest, OnlyTheSplashSpinnerKeepsRealTimeInSlowMotion) {
  Vantor_UILoader& loader = *Vantor_UILoader::Instance();
  Vantor_UISplashLoader& splash = *Vantor_UISplashLoader::Instance();
  Frames(1);
  loader.StartLoader();
  splash.StartLoader();
  engine::Time::SetTimeScale(0.5f);
  Engine().RunSeconds(0.65);
  EXPECT_EQ(Steps(loader), 3);
  EXPECT_EQ(Steps(splash), 6);
}

class LoaderTextTest : public ui_testing::OverlayTest {
 protected:
  // Looks at whether the text's object is active, since a hidden text may still hold its old
  // string.
  static bool Showing(const engine::Ref<engine::Text>& text) {
    return text->GetGameObject().ActiveInHierarchy();
  }
};

// Each start and stop hides the text, even a start while the loader is already on, so SetText has
// to come after StartLoader.
TEST_F(LoaderTextTest, TextShowsOnlyWhenSetAndGoesWithEachStartAndStop) {
  Vantor_UILoader& loader = *Vantor_UILoader::Instance();
  EXPECT_FALSE(Showing(loader.LoaderText));
  loader.StartLoader();
  loader.SetText("Fetching");
  EXPECT_TRUE(Showing(loader.LoaderText));
  EXPECT_EQ(loader.LoaderText->GetText(), "Fetching");
  loader.StartLoader();
  EXPECT_FALSE(Showing(loader.LoaderText));
  loader.SetText("Still fetching");
  loader.StopLoader(true);
  EXPECT_FALSE(Showing(loader.LoaderText));
}

// One progress value feeds both the slider and the percentage text; the next start hides the
// texts.
TEST_F(LoaderTextTest, SplashShowsProgressAndVersionUntilTheNextStart) {
  Vantor_UISplashLoader& splash = *Vantor_UISplashLoader::Instance();
  EXPECT_EQ(splash.LoaderSlider->Value(), 0);
  splash.SetLoadingProgress(45.5f);
  splash.SetVersion("3.0.7");
  EXPECT_EQ(splash.LoaderSlider->Value(), 45.5f);
  EXPECT_EQ(splash.LoaderText->GetText(), "45.5%");
  EXPECT_EQ(splash.VersionText->GetText(), "Content Version: 3.0.7");
  EXPECT_TRUE(Showing(splash.LoaderText));
  EXPECT_TRUE(Showing(splash.VersionText));
  splash.StartLoader();
  EXPECT_FALSE(Showing(splash.LoaderText));
  EXPECT_FALSE(Showing(splash.VersionText));
}

TEST_F(LoaderTextTest, SplashWithoutSpinnerImageStillShowsAndHides) {
  // Replaces the fixture's template before the first Instance() call of this test, so the splash
  // is built without spinner, slider or texts.
  engine::Resources::RegisterTemplate("Loaders/SplashLoader", [](engine::GameObject& root) {
    engine::RectTransform::Ensure(root);
    root.AddComponent<engine::Canvas>();
    root.AddComponent<Vantor_UISplashLoader>()->isActiveOnStart = false;
  });
  Vantor_UISplashLoader& splash = *Vantor_UISplashLoader::Instance();
  splash.StartLoader();
  Frames(kFadeFrames);
  EXPECT_TRUE(Shown(splash));
  splash.StopLoader();
  Frames(kFadeFrames);
  EXPECT_TRUE(Hidden(splash));
}

}  // namespace
