/*
 * Runs a desktop front end over a wall-clock engine and gives tests the means to drive it. Waiting
 * for frames, for the pointer or for a dialog all comes down to RunUntil with a condition and a
 * limit in seconds. The front end is built on the engine, so the engine is made first and dropped
 * last. Widgets are found by name in the widget tree.
 */
#include "tests/desktop/DesktopTest.h"

#include "engine/core/Log.h"
#include "tests/desktop/XTestInput.h"

namespace desktop_testing {

DesktopTest::DesktopTest(std::optional<desktop::Account> developmentAccount)
    : developmentAccount_(std::move(developmentAccount)) {
  // Cleared before the start, so that a test can still read what the start logged.
  engine::Log::Clear();
  RestartApp();
}

DesktopTest::~DesktopTest() {
  Close();
}

void DesktopTest::RestartApp() {
  Close();
  // Emptied only after Close, or entries written during the old engine's shutdown would carry over
  // into the new run.
  hooks.clear();
  engine::EngineOptions options;
  options.clock = engine::Clock::Mode::Wall;
  engine_ = std::make_unique<engine::Engine>(options);
  frontEnd_ = std::make_unique<desktop::DesktopFrontEnd>(*engine_, developmentAccount_);
}

void DesktopTest::Close() {
  frontEnd_.reset();
  engine_.reset();
}

void DesktopTest::RunFrames(int frames) {
  // An absolute frame number: called at frame 100 with 2, it waits for frame 102.
  const int end = engine_->GetTime().frameCount + frames;
  RunUntil([&] { return engine_->GetTime().frameCount >= end; });
}

std::filesystem::path DesktopTest::Artefact(const std::string& name) {
  std::filesystem::create_directories("artefacts");
  return std::filesystem::path("artefacts") / name;
}

void DesktopTest::HoverAt(XTestInput& input, double x, double y) {
  int nudge = 0;
  // A failed ASSERT returns from this method only, not from the test that called it.
  ASSERT_TRUE(RunUntil(
      [&] {
        // Alternates between x + 1 and x, so that each try really moves the pointer.
        input.MoveTo(x + (++nudge % 2), y);
        return input.Hovering();
      },
      5));
  input.MoveTo(x, y);
  RunFrames(2);
}

GtkWidget* DesktopTest::ShownWindow(const char* title) {
  GtkWidget* found = nullptr;
  RunUntil(
      [&] {
        GListModel* toplevels = gtk_window_get_toplevels();
        for (guint i = 0; i < g_list_model_get_n_items(toplevels) && !found; ++i) {
          // The list hands over a reference, given back below for each window, so the pointer
          // returned to the caller is borrowed.
          auto* window = GTK_WINDOW(g_list_model_get_item(toplevels, i));
          if (g_strcmp0(gtk_window_get_title(window), title) == 0 &&
              gtk_widget_get_visible(GTK_WIDGET(window))) {
            found = GTK_WIDGET(window);
          }
          g_object_unref(window);
        }
        return found != nullptr;
      },
      5);
  return found;
}

void DesktopTest::Press(GtkWidget* root, const char* control) {
  GtkWidget* button = FindNamed(root, control);
  ASSERT_NE(button, nullptr) << control;
  // Emits the signal directly, so the handlers run before this returns, wherever the pointer is.
  g_signal_emit_by_name(button, "clicked");
}

GtkWidget* DesktopTest::FindNamed(GtkWidget* root, const char* name) {
  // Depth first with the root included, so the first match in tree order wins if a name occurs
  // twice.
  if (g_strcmp0(gtk_widget_get_name(root), name) == 0) return root;
  for (GtkWidget* child = gtk_widget_get_first_child(root); child;
       child = gtk_widget_get_next_sibling(child)) {
    if (GtkWidget* found = FindNamed(child, name)) return found;
  }
  return nullptr;
}

}  // namespace desktop_testing
