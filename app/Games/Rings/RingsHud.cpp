/*
 * Builds the game's screens in code and stores their parts in the fields of the UIManager passed
 * in. Build makes five canvases: play, game over, pause, settings and main menu. Control wires a
 * button to a UIManager method and Label makes coloured text, both on top of ScreenBuilder.
 */
#include "app/Games/Rings/RingsHud.h"

#include "app/Games/Rings/RingsNames.h"
#include "app/Games/Rings/RingsTemplates.h"
#include "app/Games/Rings/UIManager.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Games::Rings {

namespace {

using engine::GameObject;
using engine::Vector2;
using Shell::ScreenBuilder;

const engine::Color kShade{0.03f, 0.04f, 0.08f, 0.82f};
const engine::Color kGold{1, 0.84f, 0.3f, 1};
const engine::Color kMuted{0.7f, 0.74f, 0.85f, 1};

using Operation = void (UIManager::*)();

// A button that runs the operation and, unless the operation sounds itself, clicks.
engine::Button& Control(GameObject& parent, UIManager& ui, const char* name, const char* caption,
                        Vector2 anchor, Vector2 size, Operation operation, bool clicks = true) {
  engine::Button& button = ScreenBuilder::Button(parent, name, caption, anchor, size);
  // Holds a Ref rather than the plain reference, so a click that arrives after the UIManager is
  // gone does nothing.
  button.onClick.Add([target = engine::Ref<UIManager>(&ui), operation, clicks] {
    if (!target) return;
    (target.Get()->*operation)();
    if (clicks) target->ButtonClickSound();
  });
  return button;
}

engine::Text& Label(GameObject& parent, const char* name, const char* text, Vector2 anchor,
                    Vector2 size, float fontSize, engine::Color color = engine::Color::White()) {
  engine::Text& label = ScreenBuilder::Label(parent, name, text, anchor, size, fontSize);
  label.SetColor(color);
  return label;
}

// Swells the score to 1.3 times its size at 0.1 seconds and brings it back to 1 by 0.25, so the
// label ends at the scale it began with.
std::shared_ptr<engine::AnimationClip> ScorePulse() {
  auto clip = std::make_shared<engine::AnimationClip>("NewScore");
  clip->Animate(engine::TransformProperty::LocalScale,
                {{0, {1, 1, 1}}, {0.1f, {1.3f, 1.3f, 1}}, {0.25f, {1, 1, 1}}});
  return clip;
}

void ScoreLabels(GameObject& canvas, UIManager& ui) {
  ui.txtScore = &Label(canvas, "Score", "0", {0.5f, 0.9f}, {260, 100}, 76);
  auto* animator = ui.txtScore->GetGameObject().AddComponent<engine::Animator>();
  // Idle carries no clip, so the label rests there until NewScore is played, and the exit
  // transition returns it.
  animator->AddState("Idle");
  animator->AddState("NewScore", ScorePulse());
  animator->AddExitTransition("NewScore", "Idle");
  Label(canvas, "Best Caption", "BEST", {0.86f, 0.965f}, {140, 34}, 22, kMuted);
  ui.txtBestScore = &Label(canvas, "Best Score", "0", {0.86f, 0.93f}, {140, 44}, 32);
  ui.countdownTimer = &Label(canvas, "Countdown", "03:00", {0.5f, 0.97f}, {160, 40}, 30, kMuted);
  Label(canvas, "Coins Caption", "COINS", {0.14f, 0.885f}, {140, 30}, 20, kMuted);
  // txtChangeRing is bound to the number under the COINS caption, not to the caption of the Change
  // button.
  ui.txtChangeRing = &Label(canvas, "Coins", "0", {0.14f, 0.855f}, {140, 40}, 30, kGold);
}

void MainCanvas(UIManager& ui) {
  GameObject& canvas = ScreenBuilder::Canvas("Main Canvas");
  ui.mainCanvas = &canvas;
  ScoreLabels(canvas, ui);
  // Passes false for clicks, so no click sound is added here.
  Control(canvas, ui, RingsNames::kClose.data(), "X", {0.09f, 0.955f}, {64, 56},
          &UIManager::CloseButton, false);
  ui.btnPause =
      &Control(canvas, ui, "Pause", "II", {0.26f, 0.955f}, {64, 56}, &UIManager::HandlePauseButton);
  ui.btnChangeRing = &Control(canvas, ui, "Change Ring", "Change", {0.17f, 0.16f}, {150, 64},
                              &UIManager::HandleChangeRingButton);
  // DotManager centres its combo burst on this label, so moving it moves the burst.
  ui.txtCombo = &Label(canvas, "Combo", "", {0.83f, 0.16f}, {160, 70}, 48, kGold);
  ui.txtComboText = &Label(canvas, "Combo Text", "", {0.5f, 0.55f}, {480, 110}, 64, kGold);
  ui.txtComboText->GetGameObject().AddComponent<engine::Animation>()->AddClip(
      RingsTemplates::ComboText());
  ui.title = &Label(canvas, "Title", "RINGS", {0.5f, 0.8f}, {400, 100}, 72).GetGameObject();
  GameObject& share = ScreenBuilder::Panel(canvas, "Share", kShade);
  ui.shareUI = &share;
}

// The practice round's end: a shade, the verdict and the way to review the board.
void GameOverOverlay(UIManager& ui) {
  // The number passed to Canvas rises from 1 here to 4 for the main menu; the main canvas uses the
  // default.
  GameObject& canvas = ScreenBuilder::Canvas("Game Over Canvas", 1);
  ui.blackPanel = &ScreenBuilder::Panel(canvas, "Black Panel", kShade);
  ui.txtNoMoreMoves =
      &Label(canvas, "No More Moves", "No more moves", {0.5f, 0.62f}, {460, 80}, 48);
  // A clear panel serves purely as a parent, here for the hint. Play and Review are children of
  // the canvas and keep their own fields in ui, so they are switched separately from it.
  GameObject& buttons = ScreenBuilder::Panel(canvas, "Game Over Buttons", engine::Color::Clear());
  ui.gameOverButtons = &buttons;
  Label(buttons, "Hint", "Review the board or play on", {0.5f, 0.52f}, {460, 50}, 26, kMuted);
  // Shares its handler with Resume on the pause canvas, so a change to that method affects both.
  ui.btnPlay = &Control(canvas, ui, "Play", "Play", {0.35f, 0.42f}, {180, 70},
                        &UIManager::HandlePlayButtonOnPauseCanvas);
  ui.btnReview = &Control(canvas, ui, "Review", "Review", {0.65f, 0.42f}, {180, 70},
                          &UIManager::HandleReviewButton);
}

void PauseCanvas(UIManager& ui) {
  GameObject& canvas = ScreenBuilder::Canvas("Pause Canvas", 2);
  ui.pauseCanvas = &canvas;
  ScreenBuilder::Panel(canvas, "Shade", kShade);
  Label(canvas, "Paused", "Paused", {0.5f, 0.68f}, {400, 90}, 64);
  Label(canvas, "Best Caption", "BEST", {0.5f, 0.6f}, {200, 34}, 24, kMuted);
  // This value has no field in ui, unlike the best score on the main canvas.
  Label(canvas, "BestScore", "0", {0.5f, 0.56f}, {200, 50}, 40, kGold);
  Control(canvas, ui, "Resume", "Resume", {0.5f, 0.45f}, {220, 72},
          &UIManager::HandlePlayButtonOnPauseCanvas);
  Control(canvas, ui, "Settings", "Settings", {0.5f, 0.36f}, {220, 72}, &UIManager::ShowSettingsUI);
}

void SettingsCanvas(UIManager& ui) {
  GameObject& canvas = ScreenBuilder::Canvas("Settings Canvas", 3);
  ui.settingsCanvas = &canvas;
  ScreenBuilder::Panel(canvas, "Shade", kShade);
  Label(canvas, "Settings", "Settings", {0.5f, 0.66f}, {400, 80}, 54);
  // Both sound buttons sit on one spot and call the same handler, so just one of them should be
  // active at a time.
  ui.btnSoundOn = &Control(canvas, ui, "Sound On", "Sound: on", {0.5f, 0.52f}, {240, 72},
                           &UIManager::HandleSoundButton);
  ui.btnSoundOff = &Control(canvas, ui, "Sound Off", "Sound: off", {0.5f, 0.52f}, {240, 72},
                            &UIManager::HandleSoundButton);
  Control(canvas, ui, "Back", "Back", {0.5f, 0.4f}, {220, 72}, &UIManager::HideSettingsUI);
}

void MainMenuCanvas(UIManager& ui) {
  GameObject& canvas = ScreenBuilder::Canvas("Main Menu Canvas", 4);
  ui.mainmenuCanvas = &canvas;
  ScreenBuilder::Panel(canvas, "Shade", kShade);
  Label(canvas, "Title", "RINGS", {0.5f, 0.66f}, {400, 100}, 72);
  Control(canvas, ui, "Play", "Play", {0.5f, 0.5f}, {240, 72},
          &UIManager::HandlePlayButtonOnMenuCanvas);
  Control(canvas, ui, "Tournament", "Tournament", {0.5f, 0.4f}, {240, 72},
          &UIManager::HandleTournamentButtonOnMenuCanvas);
  // Built ready but hidden; the other canvases keep the state ScreenBuilder gives them.
  canvas.SetActive(false);
}

}  // namespace

void RingsHud::Build(UIManager& ui) {
  MainCanvas(ui);
  GameOverOverlay(ui);
  PauseCanvas(ui);
  SettingsCanvas(ui);
  MainMenuCanvas(ui);
}

}  // namespace Games::Rings
