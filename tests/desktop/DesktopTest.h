#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/DesktopFrontEnd.h"
#include "engine/app/Engine.h"

namespace desktop_testing {

class XTestInput;

// A fresh wall-clock engine in a desktop window per test.
class DesktopTest : public ::testing::Test {
 protected:
  explicit DesktopTest(std::optional<desktop::Account> developmentAccount = std::nullopt);
  ~DesktopTest() override;

  // A fresh engine in a fresh window, the old ones gone first.
  void RestartApp();

  engine::Engine& Engine() { return *engine_; }
  desktop::DesktopFrontEnd& FrontEnd() { return *frontEnd_; }
  desktop::DesktopWindow& Window() { return frontEnd_->Window(); }
  // Web pages and the X server answer in their own time: waits are bounded by the wall clock.
  bool RunUntil(const std::function<bool()>& condition, double wallSeconds = 20) {
    return frontEnd_->RunUntil(condition, wallSeconds);
  }
  bool StepUntil(const std::function<bool()>& condition, double wallSeconds = 20) {
    return RunUntil(condition, wallSeconds);
  }
  void RunFrames(int frames);
  // Where a test keeps what it shows of a run (screenshots): artefacts/ in the working folder.
  static std::filesystem::path Artefact(const std::string& name);

  // Puts the pointer at a point of input's target. GTK follows the pointer only once it has
  // handled the window's mapping, so the pointer is nudged until GTK sees it there.
  void HoverAt(XTestInput& input, double x, double y);
  // The shown window of this title (a dialog), waiting a while for it.
  GtkWidget* ShownWindow(const char* title);
  // Clicks the button of this widget name inside root.
  static void Press(GtkWidget* root, const char* control);
  static GtkWidget* FindNamed(GtkWidget* root, const char* name);

  // Declared before the engine, so hooks that run while it shuts down can still write here.
  std::vector<std::string> hooks;

 private:
  void Close();

  std::optional<desktop::Account> developmentAccount_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<desktop::DesktopFrontEnd> frontEnd_;
};

}  // namespace desktop_testing
