/*
 * Builds the canvas with its labels and two panels, and stores those that change later in the
 * controller's public refs. Buttons reach the controller through Wire, which binds a click to one
 * of its methods. The texts set here are starting values; the controller's Start puts in the real
 * scores.
 */
#include "app/Games/Wave/WaveHud.h"

#include "app/Games/Wave/WaveGameController.h"
#include "app/Games/Wave/WaveNames.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/ui/Button.h"

namespace Games::Wave {

namespace {

using Shell::ScreenBuilder;

const engine::Color kShade{0, 0, 0, 0.6f};

// Takes a member pointer so that one helper serves each button. The handler holds a Ref and tests
// it, so a click after the controller is gone does nothing.
void Wire(engine::Button& button, WaveGameController& controller,
          void (WaveGameController::*operation)()) {
  button.onClick.Add([target = engine::Ref<WaveGameController>(&controller), operation] {
    if (target) (target.Get()->*operation)();
  });
}

engine::GameObject& GameOverPanel(engine::GameObject& canvas, WaveGameController& controller) {
  engine::GameObject& panel = ScreenBuilder::Panel(canvas, "Game Over Panel", kShade);
  ScreenBuilder::Label(panel, "Title", "Game Over", {0.5f, 0.6f}, {460, 90}, 56);
  Wire(ScreenBuilder::Button(panel, "Restart", "Restart", {0.5f, 0.42f}, {240, 80}), controller,
       &WaveGameController::Restart);
  // Hidden here because WaveGameController::Start hides only the exit panel; its GameOver routine
  // shows this one.
  panel.SetActive(false);
  return panel;
}

engine::GameObject& ExitPanel(engine::GameObject& canvas, WaveGameController& controller) {
  engine::GameObject& panel = ScreenBuilder::Panel(canvas, "Exit Panel", kShade);
  ScreenBuilder::Label(panel, "Question", "Leave this match?", {0.5f, 0.6f}, {460, 80}, 40);
  Wire(ScreenBuilder::Button(panel, "Resume", "Resume", {0.3f, 0.45f}, {200, 80}), controller,
       &WaveGameController::resume);
  Wire(
      ScreenBuilder::Button(panel, std::string(WaveNames::kExit), "Exit", {0.7f, 0.45f}, {200, 80}),
      controller, &WaveGameController::exitButton);
  // Returned still active: WaveGameController::Start hides it through ExitP, so Build has to run
  // before that Start.
  return panel;
}

}  // namespace

void WaveHud::Build(WaveGameController& controller) {
  engine::GameObject& canvas = ScreenBuilder::Canvas("Canvas");
  auto label = [&](const char* name, const char* text, engine::Vector2 anchor, engine::Vector2 size,
                   float fontSize) {
    engine::Text& made = ScreenBuilder::Label(canvas, name, text, anchor, size, fontSize);
    made.SetColor(engine::Color::White());
    return &made;
  };
  controller.currentScoreText = label("Score", "0", {0.5f, 0.9f}, {300, 110}, 84);
  // The caption never changes, so its pointer is dropped.
  label("Best Caption", "Best", {0.85f, 0.96f}, {140, 40}, 24);
  controller.bestScoreText = label("Best Score", "0", {0.85f, 0.925f}, {140, 44}, 32);
  controller.startText = label("Start Hint", "Hold to climb", {0.5f, 0.3f}, {460, 60}, 36);
  controller.gameOverPanel = &GameOverPanel(canvas, controller);
  controller.ExitP = &ExitPanel(canvas, controller);
}

}  // namespace Games::Wave
