/*
 * Holds the pointer to the time state behind the static Time calls, which throw while none is set.
 */
#include "engine/time/Time.h"

#include <stdexcept>

#include "engine/app/Engine.h"

namespace engine {
namespace {
TimeState* current = nullptr;
}

TimeState& Time::State() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void Time::Use(TimeState* state) {
  current = state;
}

double Time::RealtimeSinceStartup() {
  // Reads the clock itself, so time scale has no effect.
  return Engine::Current().GetClock().Now();
}

void Time::SetTimeScale(float scale) {
  if (scale < 0) throw std::invalid_argument("Time scale can't be negative");
  State().timeScale = scale;
}

}  // namespace engine
