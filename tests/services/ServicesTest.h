#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "services/Services.h"
#include "tests/support/EngineTest.h"

// A fresh engine, and so a fresh service registry, per test.
class ServicesTest : public testing_support::EngineTest {
 protected:
  services::Services& Registry() { return services::Services::Current(); }
  services::HeadlessBackends& Headless() { return Registry().Headless(); }
  std::vector<std::string> JournalOf(const char* service) {
    return Registry().Journal().Of(service);
  }

  // Steps frames, a little apart in wall time, until the condition holds or the time is up.
  bool FramesUntil(const std::function<bool()>& condition, double wallSeconds = 5) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      Engine().Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};
