// The frame loop. Every frame runs, in this order:
//
//   1. time advances (real time by the frame time, 1/target frame rate when one is set, or the
//      wall clock; game time by that times
//      the time scale, at most maximumDeltaTime per frame)
//   2. input is sampled; AfterInput systems run (network completions)
//   3. zero or more fixed steps, each: FixedUpdate, FixedStep systems (physics and its
//      contact hooks), routines waiting for the fixed step
//   4. Start for behaviours that have not started
//   5. Update
//   6. routines whose wait is over; delayed calls that are due
//   7. AfterRoutines systems (tweens)
//   8. LateUpdate
//   9. Render systems
//  10. routines waiting for the end of the frame
//  11. deferred destroys that are due
//  12. pending scene loads take over
//
// Behaviours made during a frame get Start in the next frame's step 4 at the latest, and no
// FixedUpdate or Update before it.

#include <chrono>
#include <thread>

#include "engine/app/Engine.h"

namespace engine {
namespace {

double WallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Engine::AdvanceTime() {
  if (clock_->GetMode() == Clock::Mode::Manual) clock_->AdvanceFrame(FrameTime());
  const double now = clock_->Now();
  const double realDelta = now - time_.unscaledTime;
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.unscaledTime = now;
  time_.deltaTime = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime) * time_.timeScale;
  time_.time += time_.deltaTime;
  ++time_.frameCount;
}

void Engine::RunFixedSteps() {
  while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    world_->RunFixedUpdate();
    RunSystems(FramePhase::FixedStep);
    routines_->AfterFixedStep();
    time_.inFixedStep = false;
  }
}

double Engine::FrameTime() const {
  return time_.targetFrameRate > 0 ? 1.0 / time_.targetFrameRate : options_.frameTime;
}

void Engine::Pace() {
  if (!options_.paceToWallClock || clock_->GetMode() != Clock::Mode::Manual) return;
  const double frameEnd = wallAtFrameStart_ + FrameTime();
  const double wait = frameEnd - WallSeconds();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void Engine::Step() {
  wallAtFrameStart_ = WallSeconds();
  AdvanceTime();
  input_.Sample();
  RunSystems(FramePhase::AfterInput);
  RunFixedSteps();
  world_->RunStarts();
  world_->RunUpdate();
  routines_->AfterUpdate();
  invokes_->RunDue();
  RunSystems(FramePhase::AfterRoutines);
  world_->RunLateUpdate();
  RunSystems(FramePhase::Render);
  routines_->AtEndOfFrame();
  world_->ProcessDestroys(time_.time);
  scenes_->ProcessPending();
  Pace();
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::RunSeconds(double realSeconds) {
  const double end = time_.unscaledTime + realSeconds - 1e-9;
  while (time_.unscaledTime < end && !quitRequested_) Step();
}

bool Engine::RunUntil(const std::function<bool()>& condition, double realSeconds) {
  const double end = time_.unscaledTime + realSeconds;
  while (!condition()) {
    if (time_.unscaledTime >= end || quitRequested_) return false;
    Step();
  }
  return true;
}

void Engine::Run() {
  while (!quitRequested_) Step();
}

}  // namespace engine
