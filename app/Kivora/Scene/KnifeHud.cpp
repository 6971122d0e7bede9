/*
 * Builds the game screen's objects in code and hands those that change during play to a KV_GameUI
 * on the canvas, which alters them as the game's events arrive. Build makes the canvas and that
 * component first, then passes both to one helper for each part of the screen, and the helper
 * files what it creates in the component's fields. The pause panel works apart from this: it has
 * its own component, wired to the pause button and to the panel's two buttons.
 */
#include "app/Kivora/Scene/KnifeHud.h"

#include "app/Kivora/Scene/FruitKinds.h"
#include "app/Kivora/UI/KV_GameUI.h"
#include "app/Kivora/UI/SDK_PausePanel.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Kivora {
namespace {

using engine::Color;
using engine::GameObject;
using S = Shell::ScreenBuilder;

const Color kInk{0.18f, 0.12f, 0.08f, 1};
const Color kGold{1, 0.86f, 0.2f, 1};

// Adds a colour to the shared builder's label and turns its raycast target off, so that text lying
// over a button doesn't take the click.
engine::Text& Label(GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 anchor, engine::Vector2 size, float fontSize, Color color) {
  engine::Text& label = S::Label(parent, name, text, anchor, size, fontSize);
  label.SetColor(color);
  label.SetRaycastTarget(false);
  return label;
}

// Both anchors are the same point, so the size delta is the box's own size: {0.5, 0.955} with
// {540, 86} gives a bar 540 wide near the top edge. The image starts as plain colour; a caller
// that wants a picture sets the sprite afterwards.
GameObject& Box(GameObject& parent, const std::string& name, engine::Vector2 anchor,
                engine::Vector2 size, Color color) {
  GameObject& box = *GameObject::Create(name);
  box.GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = engine::RectTransform::Ensure(box);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition({0, 0});
  auto* image = box.AddComponent<engine::Image>();
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return box;
}

// A text that floats up from where it is placed; hidden until used.
engine::Text& Floating(GameObject& parent, const std::string& name, float fontSize, Color color) {
  engine::Text& text = Label(parent, name, "", {0.5f, 0.5f}, {220, 60}, fontSize, color);
  text.GetGameObject().AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  // KV_GameUI takes an inactive text as free for use, so a text left active here would never be
  // picked from the pool.
  text.GetGameObject().SetActive(false);
  return text;
}

void TopBar(GameObject& canvas, UI::KV_GameUI& screen) {
  Box(canvas, "Top Bar", {0.5f, 0.955f}, {540, 86}, {0, 0, 0, 0.22f});
  GameObject& icon = Box(canvas, "Score Fruit", {0.07f, 0.955f}, {46, 50}, Color::White());
  icon.GetComponent<engine::Image>()->SetSprite(FruitKinds::Whole(FruitKinds::All()[0]));
  screen._fruitImage = &icon;
  // The label must hold a bare number, because KV_GameUI::GameOver reads the final score back out
  // of this text.
  screen._scoreText = &Label(canvas, "Score", "0", {0.22f, 0.955f}, {130, 60}, 38, Color::White());
  GameObject& timer = Box(canvas, "Timer", {0.5f, 0.955f}, {130, 58}, {0, 0, 0, 0.3f});
  // The text has to be a direct child of the Timer box: KV_GameUI::GameDataLoaded switches off the
  // text's parent in an untimed game, and the dark box must go with it.
  screen._gameTimerText = &Label(timer, "Time", "00:00", {0.5f, 0.5f}, {130, 58}, 36, Color::White());
  screen._chanceText = &Label(canvas, "Lives", "x 0", {0.75f, 0.955f}, {100, 60}, 34, kGold);
}

void MissEffect(GameObject& canvas, UI::KV_GameUI& screen) {
  // Alpha starts at 0, so the red is unseen until KV_GameUI::LooseLife fades it in and out again.
  GameObject& flash = S::Panel(canvas, "Miss Flash", {1, 0.15f, 0.1f, 0});
  flash.GetComponent<engine::Image>()->SetRaycastTarget(false);
  screen._knifeMissSplash = flash.GetComponent<engine::Image>();
  // A clear holder with the visible mark inside: LooseLife shakes the holder and switches the mark
  // on and off. It finds the mark as child 0, so nothing may be put before it.
  GameObject& cross = Box(canvas, "Cross", {0.5f, 0.62f}, {10, 10}, Color::Clear());
  Label(cross, "Mark", "X", {0.5f, 0.5f}, {160, 160}, 140, {0.95f, 0.1f, 0.1f, 1})
      .GetGameObject()
      .SetActive(false);
  screen._cross = &cross;
}

void FloatingTexts(GameObject& canvas, UI::KV_GameUI& screen) {
  // These form a pool that is reused: with all eight in the air, a ninth score shows no text.
  for (int i = 0; i < KnifeHud::kPointTexts; ++i)
    screen._earnedScoreTexts.emplace_back(
        &Floating(canvas, "Points " + std::to_string(i), 34, Color::White()));
  screen._juiceScoreText = &Floating(canvas, "Juice Bonus", 44, kGold);
  screen._juiceBonusTimeText = &Floating(canvas, "Time Bonus", 38, {0.6f, 1, 0.6f, 1});
}

void GameOverPanel(GameObject& canvas, UI::KV_GameUI& screen) {
  GameObject& panel = S::Panel(canvas, "Game Over", {0.1f, 0.05f, 0.02f, 0.8f});
  auto* group = panel.AddComponent<engine::CanvasGroup>();
  // The panel stays active but transparent, and lets clicks through to the game until
  // KV_GameUI::GameOver raises the alpha and turns both flags on.
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  Label(panel, "Title", "GAME OVER", {0.5f, 0.58f}, {480, 90}, 64, kGold);
  screen._gameOverUi = {group, &Label(panel, "Info", "", {0.5f, 0.48f}, {480, 60}, 32,
                                      Color::White())};
}

void PausePanel(GameObject& canvas, engine::Button& pauseButton) {
  GameObject& panel = S::Panel(canvas, "Pause Panel", {0.05f, 0.05f, 0.1f, 0.75f});
  auto* pause = panel.AddComponent<UI::SDK_PausePanel>();
  pause->isActiveOnStart = false;
  pause->_pauseButton = &pauseButton;
  Label(panel, "Title", "PAUSED", {0.5f, 0.66f}, {400, 90}, 64, Color::White());
  pause->_pauseCountText = &Label(panel, "Pause Count", "10", {0.5f, 0.55f}, {200, 90}, 72, kGold);
  engine::Button& play = S::Button(panel, "Play Button", "PLAY", {0.5f, 0.42f}, {220, 70});
  // The handler keeps a Ref and tests it, so a click does nothing once the panel is gone.
  play.onClick.Add([pause = engine::Ref<UI::SDK_PausePanel>(pause)] {
    if (pause) pause->OnClickPlay();
  });
  engine::Button& exit = S::Button(panel, "Exit Button", "EXIT", {0.5f, 0.32f}, {220, 70});
  exit.GetComponent<engine::Image>()->SetColor({0.75f, 0.25f, 0.2f, 1});
  exit.onClick.Add([pause = engine::Ref<UI::SDK_PausePanel>(pause)] {
    if (pause) pause->OnClickExit();
  });
}

}  // namespace

void KnifeHud::Build(engine::Camera& camera, GameObject& backdrop) {
  GameObject& canvas = S::Canvas("Canvas", 10);
  auto* screen = canvas.AddComponent<UI::KV_GameUI>();
  screen->_mainCamera = &camera;
  screen->_bgImage = &backdrop;
  MissEffect(canvas, *screen);
  FloatingTexts(canvas, *screen);
  TopBar(canvas, *screen);
  // Made before the pause panel, which takes a reference to it.
  engine::Button& pauseButton = S::Button(canvas, "Pause Button", "II", {0.93f, 0.955f}, {60, 60});
  pauseButton.GetComponent<engine::Image>()->SetColor({0.9f, 0.45f, 0.15f, 1});
  GameOverPanel(canvas, *screen);
  PausePanel(canvas, pauseButton);
}

}  // namespace Kivora
