/*
 * Creates the canvas and connects it both ways: buttons are wired to methods of JGameManager, and
 * labels and objects are stored in the managers that later change them. Labels come first, then
 * the panels, then the corner controls, and this order decides what lies on top. The managers must
 * already exist when Build runs.
 */
#include "app/Games/Jelly/JellyHud.h"

#include "app/Games/Jelly/JGameManager.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JellyNames.h"
#include "app/Games/Jelly/JellyPanels.h"
#include "app/Games/Jelly/JellyTemplates.h"
#include "app/Games/Jelly/JellyWidgets.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Games::Jelly {

namespace {

using W = JellyWidgets;

// Slightly see-through, so a panel beneath still shows a little.
const engine::Color kControl{0.2f, 0.16f, 0.36f, 0.85f};

void Labels(engine::GameObject& canvas, JGameManager& game, JScoreManager& score) {
  engine::Text& scoreText = W::Label(canvas, "Score", "0", {0.5f, 0.88f}, {300, 110}, 84);
  W::Pulse(scoreText.GetGameObject());
  // Both managers hold the same label: JScoreManager writes the running score into it, and
  // JGameManager has it for its own use.
  game.scoreText = &scoreText;
  score.scoreText = &scoreText;
  engine::Text& coin = W::Label(canvas, "Coin", "o", {0.8f, 0.955f}, {40, 40}, 34);
  coin.SetColor(JellyTemplates::TokenColor());
  // The zero is a placeholder until JScoreManager::Start shows the stored purse.
  engine::Text& tokens = W::Label(canvas, "Tokens", "0", {0.9f, 0.955f}, {110, 50}, 34);
  W::Pulse(tokens.GetGameObject());
  score.tokenText = &tokens;
}

// Drawn over the panels, so they work on every screen.
void CornerControls(engine::GameObject& canvas, JGameManager& game) {
  W::Wire(W::Button(canvas, std::string(JellyNames::kHomeButton), "HOME", {0.1f, 0.955f}, {90, 56},
                    kControl),
          game, &JGameManager::HomeButton);
  engine::Button& pause =
      W::Button(canvas, "Pause Button", "II", {0.24f, 0.955f}, {60, 56}, kControl);
  W::Wire(pause, game, &JGameManager::PauseButton);
  game.pauseButton = &pause.GetGameObject();
  engine::Button& sound =
      W::Button(canvas, "Sound Button", "SOUND", {0.11f, 0.045f}, {110, 56}, kControl);
  W::Wire(sound, game, &JGameManager::AudioButton);
  // The overlay is a child of the sound button and is handed to the game as muteImage, so it can
  // be switched without touching the button itself.
  engine::GameObject& mute = W::Overlay(sound.GetGameObject(), "Mute", {0.85f, 0.15f, 0.2f, 0.7f});
  W::Label(mute, "Caption", "MUTED", {0.5f, 0.5f}, {110, 56}, 24);
  game.muteImage = &mute;
  W::Wire(W::Button(canvas, "Camera Button", "VIEW", {0.89f, 0.045f}, {110, 56}, kControl), game,
          &JGameManager::CameraButton);
}

}  // namespace

void JellyHud::Build(JGameManager& game, JScoreManager& score, JSkinManager& skins) {
  engine::GameObject& canvas = Shell::ScreenBuilder::Canvas("Canvas");
  Labels(canvas, game, score);
  // Moving this below CornerControls would put the panels over the home, pause, sound and view
  // buttons.
  JellyPanels::Build(canvas, game, skins);
  CornerControls(canvas, game);
}

}  // namespace Games::Jelly
