#include "app/Support/GameSession/RepeatingTimer.h"

namespace Support::GameSession {
namespace {

thread_local bool insideTick = false;

}  // namespace

RepeatingTimer::RepeatingTimer(engine::Clock& clock, double intervalSeconds,
                               std::function<void()> tick)
    : clock_(clock), interval_(intervalSeconds), tick_(std::move(tick)) {}

void RepeatingTimer::Start() {
  if (running_) return;
  timer_.reset();
  running_ = true;
  timer_ = std::make_unique<engine::BackgroundTimer>(clock_, interval_, true, [this] { Tick(); });
}

void RepeatingTimer::Stop() {
  running_ = false;
  if (!insideTick) timer_.reset();
}

void RepeatingTimer::Tick() {
  if (!running_) return;
  struct Inside {
    Inside() { insideTick = true; }
    ~Inside() { insideTick = false; }
  } inside;
  tick_();
}

}  // namespace Support::GameSession
