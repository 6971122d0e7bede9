/*
 * Checks the frame loop and the parts of the engine tied to it, on a headless engine whose frames
 * each last a fixed time, 1/60 s unless a target frame rate is set. Tests step frames and then
 * read clocks, counters, stored preferences or a recorded order of calls. This makes the expected
 * numbers exact enough to work out by hand, whatever the speed of the machine.
 */
#include <gmock/gmock.h>

#include "engine/app/Application.h"
#include "engine/app/ReachabilityProbe.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class EngineLoopTest : public testing_support::EngineTest {};

TEST_F(EngineLoopTest, HeadlessFramesAdvanceRealTimeExactlyAndGameTimeByTheScale) {
  struct FixedCounter : Behaviour {
    int steps = 0;
    float deltaInFixedStep = 0;
    void FixedUpdate() override {
      ++steps;
      // Taken inside the step, because DeltaTime gives the fixed step there and the scaled frame
      // time outside it.
      deltaInFixedStep = Time::DeltaTime();
    }
  };
  auto* counter = GameObject::Create("Counter")->AddComponent<FixedCounter>();
  Time::SetTimeScale(0.5f);
  // Sixty frames of 1/60 s make one real second, which the scale of 0.5 turns into half a second
  // for the game.
  Frames(60);
  EXPECT_NEAR(Time::UnscaledTime(), 1.0, 1e-6);
  EXPECT_NEAR(Time::GameTime(), 0.5, 1e-5);
  EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.5f / 60);
  EXPECT_EQ(Time::FrameCount(), 60);
  EXPECT_EQ(counter->steps, 25) << "0.5 s of game time in 0.02 s steps";
  EXPECT_FLOAT_EQ(counter->deltaInFixedStep, 0.02f);
  Time::SetTimeScale(0);
  Frames(60);
  EXPECT_EQ(counter->steps, 25) << "a frozen game takes no fixed steps";
  EXPECT_THROW(Time::SetTimeScale(-1), std::invalid_argument);
  // Thirty frames of 1/30 s make one second again, and real time runs on although the scale is
  // still 0.
  Time::SetTargetFrameRate(30);
  const double before = Time::UnscaledTime();
  Frames(30);
  EXPECT_NEAR(Time::UnscaledTime() - before, 1.0, 1e-6)
      << "a target frame rate sets the headless frame time";
}

TEST_F(EngineLoopTest, PauseAndShutdownSaveThePreferenceStore) {
  // The name is new for every run, since preferences left by an earlier run would upset the checks
  // after the restart.
  const auto root =
      std::filesystem::temp_directory_path() / ("tolvane-restart-" + Guid::NewGuid().ToString());
  EngineOptions options;
  options.dataFolder = root / "data";
  RestartEngine(options);
  Prefs::SetString("uid", "17");
  Engine().SetPaused(true);
  // Set after the pause, so it is the save at shutdown that has to keep it.
  Prefs::SetInt("BestScore", 4);
  Engine().Shutdown();
  Prefs::SetInt("lost", 1);  // after the last save: gone, as in a crash

  RestartEngine(options);
  EXPECT_EQ(Prefs::GetString("uid"), "17");
  EXPECT_EQ(Prefs::GetInt("BestScore"), 4);
  EXPECT_FALSE(Prefs::HasKey("lost"));
  // The engine is destroyed before its folder is removed, so it can't write there afterwards.
  engine_.reset();
  std::filesystem::remove_all(root);
}

TEST_F(EngineLoopTest, ApplicationReportsItsFoldersAndAnOverriddenReachability) {
  EXPECT_EQ(Application::PersistentDataPath(), Engine().Options().dataFolder.string());
  Application::SetReachabilityOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
  // Without an override the answer comes from the device again, whatever that is on the machine
  // running the test.
  Application::SetReachabilityOverride(std::nullopt);
  EXPECT_EQ(Application::InternetReachability(), DeviceReachability());
  Application::Quit();
  Frames(5);
  EXPECT_TRUE(Engine().QuitRequested());
  EXPECT_EQ(Time::FrameCount(), 0) << "no frame runs once quit is asked for";
}

TEST_F(EngineLoopTest, TheDeviceIsAskedForItsReachabilityAtMostOnceASecond) {
  using enum NetworkReachability;
  int asked = 0;
  NetworkReachability device = ReachableViaLocalAreaNetwork;
  // The source reads `device` by reference, so the test can change the answer later and see when
  // the engine notices.
  Engine().Subsystem<ReachabilityProbe>().SetSource([&] {
    ++asked;
    return device;
  });
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Application::InternetReachability(), device);
  EXPECT_EQ(asked, 1);
  device = NotReachable;
  // 59 frames are 59/60 s after the first answer and still inside the second; one more completes
  // it, and the next query asks the source again.
  Frames(59);
  EXPECT_EQ(Application::InternetReachability(), ReachableViaLocalAreaNetwork)
      << "the last answer, within the second";
  Frames(1);
  EXPECT_EQ(Application::InternetReachability(), NotReachable);
  EXPECT_EQ(asked, 2);
  Application::SetReachabilityOverride(ReachableViaCarrierDataNetwork);
  EXPECT_EQ(Application::InternetReachability(), ReachableViaCarrierDataNetwork)
      << "an override answers at once";
}

TEST_F(EngineLoopTest, SystemsRunAtTheirPhaseAndAFailingOneIsLogged) {
  std::vector<std::string> order;
  struct Updater : Behaviour {
    std::vector<std::string>* order;
    void Update() override { order->push_back("Update"); }
    void LateUpdate() override { order->push_back("LateUpdate"); }
  };
  GameObject::Create("U")->AddComponent<Updater>()->order = &order;
  // Render is added before AfterRoutines but runs after it: the phase decides, not the order of
  // adding. AfterRoutines falls between Update and LateUpdate.
  Engine().AddSystem(FramePhase::Render, [&] { order.push_back("Render"); });
  Engine().AddSystem(FramePhase::AfterRoutines, [&] { order.push_back("Tweens"); });
  // It throws in the same frame that fills `order`, so the four entries also show that the frame
  // went on.
  const int failing =
      Engine().AddSystem(FramePhase::AfterInput, [] { throw std::runtime_error("pump"); });
  Frames(1);
  EXPECT_THAT(order, testing::ElementsAre("Update", "Tweens", "LateUpdate", "Render"));
  EXPECT_TRUE(Log::Contains("Engine system failed: pump"));
  Engine().RemoveSystem(failing);
}
