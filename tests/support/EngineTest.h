#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace testing_support {

// A fresh headless engine per test, in its own temporary data folder.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { engine::Log::Clear(); }
  engine::Engine& Engine() { return *engine_; }
  void Frames(int count) { engine_->RunFrames(count); }
  // Steps frames until the condition holds, bounded by wall-clock time: for waits on real I/O,
  // which headless frames (much faster than 1/60 s) would otherwise outrun.
  bool StepUntil(const std::function<bool()>& condition, double wallSeconds = 10) {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      engine_->Step();
    }
    return true;
  }
  void RestartEngine(engine::EngineOptions options = {}) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
  }

  // Declared before the engine, so hooks that run while it shuts down can still write here.
  std::vector<std::string> journal;
  std::unique_ptr<engine::Engine> engine_ = std::make_unique<engine::Engine>();
};

// Writes "<object>.<hook>" for every lifecycle hook it receives.
class HookRecorder : public engine::Behaviour {
 public:
  explicit HookRecorder(std::vector<std::string>& journal) : journal_(journal) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* hook) { journal_.push_back(GetName() + "." + hook); }
  std::vector<std::string>& journal_;
};

}  // namespace testing_support
