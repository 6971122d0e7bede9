#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopFrontEnd.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"

namespace desktop_testing {

// A fresh wall-clock engine in a desktop window per test.
class DesktopTest : public ::testing::Test {
 protected:
  explicit DesktopTest(std::optional<desktop::Account> developmentAccount = std::nullopt)
      : developmentAccount_(std::move(developmentAccount)) {
    engine::Log::Clear();
    RestartApp();
  }
  ~DesktopTest() override { Close(); }

  // A fresh engine in a fresh window, the old ones gone first.
  void RestartApp() {
    Close();
    hooks.clear();
    engine::EngineOptions options;
    options.clock = engine::Clock::Mode::Wall;
    engine_ = std::make_unique<engine::Engine>(options);
    frontEnd_ = std::make_unique<desktop::DesktopFrontEnd>(*engine_, developmentAccount_);
  }

  engine::Engine& Engine() { return *engine_; }
  desktop::DesktopFrontEnd& FrontEnd() { return *frontEnd_; }
  desktop::DesktopWindow& Window() { return frontEnd_->Window(); }
  // Web pages and the X server answer in their own time: waits are bounded by the wall clock.
  bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 20) {
    return frontEnd_->RunUntil(condition, wallSeconds);
  }
  // Where a test keeps what it shows of a run (screenshots): artefacts/ in the working folder.
  static std::filesystem::path Artefact(const std::string& name) {
    std::filesystem::create_directories("artefacts");
    return std::filesystem::path("artefacts") / name;
  }
  void RunFrames(int frames) {
    const int end = engine_->GetTime().frameCount + frames;
    RunUntil([&] { return engine_->GetTime().frameCount >= end; });
  }

  // Declared before the engine, so hooks that run while it shuts down can still write here.
  std::vector<std::string> hooks;

 private:
  void Close() {
    frontEnd_.reset();
    engine_.reset();
  }

  std::optional<desktop::Account> developmentAccount_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<desktop::DesktopFrontEnd> frontEnd_;
};

}  // namespace desktop_testing
