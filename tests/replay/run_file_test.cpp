// The run file keeps every number exactly, and outside events reach the frame loop on a frame.
#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/time/BackgroundTimer.h"
#include "launch/RunFile.h"
#include "tests/support/EngineTest.h"

namespace {

using Event = engine::InputState::Event;

// The text comparison alone would still pass if ToJson left a field out, since both sides would
// then lack it. The checks after it therefore read single fields of the parsed copy and compare
// them with the values put in.
TEST(RunFileTest, AWindowRunsUnevenFramesAndValuesComeBackBitForBit) {
  Launch::RunFile run;
  run.version = "2.5";
  run.game = "wave";
  run.matchId = "42";
  run.tourId = "7";
  run.score = 13;
  run.seeds["engine"] = 0xFFFFFFFFu;
  // The numbers are picked to break on any rounding. As a double, 12.000000000000002 is the next
  // value above 12 and needs 17 significant digits, so printing it with 16 would read back as 12.
  run.start = {1'234'567'890'123, 12.000000000000002, 11.98, 700, 599, 0.5f, 0.02f, 1 / 3.0f,
               -1, false, true,
               {{Event::Kind::MouseMove, 0, {0.1f, 2}}, {Event::Kind::KeyDown, 32, {}}}};
  run.prefs = {{"best", 99}, {"skin", std::string("gold \"ball\"")}, {"volume", 0.1f + 0.2f}};
  run.frames = {
      {16'666'667, {}, {{Event::Kind::MouseDown, 0, {std::nextafter(270.0f, 0.0f), 1e-7f}}}},
      {33'001'999, {{"pause", "", 1}}, {}},
      {8'000'001, {{"tick", "pause-timer", 1}, {"focus", "", 0}}, {}},
      {8'000'001, {}, {{Event::Kind::KeyDown, 32, {}}}},
  };
  const Launch::RunFile back = Launch::RunFile::FromJson(run.ToJson());
  EXPECT_EQ(back.ToJson(), run.ToJson());
  EXPECT_EQ(back.start.time, run.start.time);
  EXPECT_EQ(back.start.maximumDeltaTime, run.start.maximumDeltaTime);
  EXPECT_EQ(std::get<float>(back.prefs.at("volume")), 0.1f + 0.2f);
  ASSERT_EQ(back.frames.size(), 4u);
  EXPECT_EQ(back.frames[1].nanos, 33'001'999);
  // The float just below 270 is about 269.99997, which six printed digits would turn into 270.
  EXPECT_EQ(back.frames[0].input.at(0).position.x, std::nextafter(270.0f, 0.0f));
  EXPECT_EQ(back.frames[2].outside, run.frames[2].outside);
  ASSERT_EQ(back.start.held.size(), 2u);
  EXPECT_EQ(back.start.held[0].position.x, 0.1f);
  EXPECT_EQ(back.start.held[1].code, 32);
}

class OutsideEventsTest : public testing_support::EngineTest {};

TEST_F(OutsideEventsTest, ATimerTickIsHandledOnTheNextFrameAndAReplayDeliversOnlyWhatItInjects) {
  int ticks = 0;
  engine::InputState& input = Engine().GetInput();
  input.OnOutside("quota", [&] { ++ticks; });
  // The join ends the post before the next check, so a count of zero means the event is waiting
  // for a frame and not that the thread was late.
  std::thread([&] { input.PostOutside("quota"); }).join();
  EXPECT_EQ(ticks, 0);  // never off the frame loop
  Frames(1);
  EXPECT_EQ(ticks, 1);
  EXPECT_THAT(input.OutsideThisFrame(), ::testing::ElementsAre("quota"));
  Frames(1);
  EXPECT_TRUE(input.OutsideThisFrame().empty());

  // While replaying, a posted event must not reach the handler. The count stays at 1 over thirty
  // frames and moves only when InjectOutside supplies the event.
  input.SetReplaying(true);
  {
    engine::BackgroundTimer timer(Engine().GetClock(), 0.05, true,
                                  [&] { input.PostOutside("quota"); });
    Frames(30);
  }
  EXPECT_EQ(ticks, 1);
  input.InjectOutside("quota");
  Frames(1);
  EXPECT_EQ(ticks, 2);
}

}  // namespace
