/*
 * Builds the whole screen layer in one call and hands back pointers to the pieces that change
 * later. Build makes the canvas, then the helpers hang the progress bar, labels, menus and menu
 * screen on it, filling Made and the fields of PlayAnimation as they go. Click handlers keep a
 * checked reference or look their target up at click time, so no handler calls through a plain
 * pointer. The tower, ui and menu objects must exist before Build, since the buttons bind to them.
 */
#include "app/Games/Helix/HelixHud.h"

#include <string>

#include "app/Games/Helix/Base.h"
#include "app/Games/Helix/HelixNames.h"
#include "app/Games/Helix/HelixSprites.h"
#include "app/Games/Helix/PlayAnimation.h"
#include "app/Games/Helix/UI.h"
#include "app/Games/Helix/mc.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Games::Helix {

namespace {

using engine::GameObject;
using engine::Vector2;
using Shell::ScreenBuilder;

// Black at 55% opacity, so the game stays visible behind an open menu.
const engine::Color kShade{0, 0, 0, 0.55f};
// Indexed by the numeric value of BallSkinType, so the order must follow that enum. With too few
// entries the rest of the array would be null pointers, and with too many it would not compile.
// Each string is both the button's object name and its caption.
const char* const kSkinNames[kBallSkinCount] = {
    "Sphere", "Star", "Ring", "2 Strips", "1 Strip", "6 Strips", "Cone",
    "Spring", "Gear", "Flat", "Bumpy",    "Octa",    "Twin Quad"};

// The reference is tested on every click, so a click after the target is gone does nothing. The
// operation must take no arguments and return void.
template <typename T>
void Wire(engine::Button& button, T& target, void (T::*operation)()) {
  button.onClick.Add([ref = engine::Ref<T>(&target), operation] {
    if (ref) (ref.Get()->*operation)();
  });
}

// Finds its target at click time because the scene builder creates the balls after this screen
// layer, and there is one per skin. With no instance the click is ignored.
void WireToBall(engine::Button& button, void (mc::*operation)()) {
  button.onClick.Add([operation] {
    if (mc* ball = mc::Instance()) (ball->*operation)();
  });
}

// Labels do not take part in raycasts, so one that lies over a button leaves the tap to that
// button.
engine::Text& WhiteLabel(GameObject& parent, const char* name, const std::string& text,
                         Vector2 anchor, Vector2 size, float fontSize) {
  engine::Text& label = ScreenBuilder::Label(parent, name, text, anchor, size, fontSize);
  label.SetColor(engine::Color::White());
  label.SetRaycastTarget(false);
  return label;
}

// Both anchors sit on the same point, which makes the size delta the real width and height instead
// of an inset from the parent.
engine::Image& Dot(GameObject& parent, const char* name, Vector2 anchor, float size) {
  GameObject* dot = GameObject::Create(name);
  dot->GetTransform().SetParent(&parent.GetTransform(), false);
  auto& rect = engine::RectTransform::Ensure(*dot);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetSizeDelta({size, size});
  auto* image = dot->AddComponent<engine::Image>();
  image->SetSprite(HelixSprites::Load(HelixSprites::kDot));
  image->SetRaycastTarget(false);
  return *image;
}

// The two dots stand 0.322 of the canvas width either side of the centre, at the same height as
// the bar. The fill starts at zero and grows horizontally, for which the image has to be of the
// Filled type.
void ProgressBar(GameObject& canvas, HelixHud::Made& made) {
  GameObject& bar = ScreenBuilder::Panel(canvas, "Progress Bar", {1, 1, 1, 0.3f});
  auto& rect = engine::RectTransform::Ensure(bar);
  rect.SetAnchorMin({0.5f, 0.9f});
  rect.SetAnchorMax({0.5f, 0.9f});
  rect.SetSizeDelta({300, 16});
  bar.GetComponent<engine::Image>()->SetRaycastTarget(false);
  GameObject& fill = ScreenBuilder::Panel(bar, "Fill", engine::Color::White());
  made.progression = fill.GetComponent<engine::Image>();
  made.progression->SetType(engine::Image::Type::Filled);
  made.progression->SetFillMethod(engine::Image::FillMethod::Horizontal);
  made.progression->SetFillAmount(0);
  made.progression->SetRaycastTarget(false);
  made.pointStart = &Dot(canvas, "Point Start", {0.178f, 0.9f}, 48);
  made.pointEnd = &Dot(canvas, "Point End", {0.822f, 0.9f}, 48);
  made.levelFrom =
      &WhiteLabel(made.pointStart->GetGameObject(), "Level From", "1", {0.5f, 0.5f}, {48, 48}, 24);
  made.levelFrom->SetColor(engine::Color::Black());
  made.levelTo =
      &WhiteLabel(made.pointEnd->GetGameObject(), "Level To", "2", {0.5f, 0.5f}, {48, 48}, 24);
  made.levelTo->SetColor(engine::Color::Black());
}

// Starts hidden, and whoever shows the menu does so through the pointer kept in Made or
// PlayAnimation.
GameObject& Menu(GameObject& canvas, const char* name) {
  GameObject& menu = ScreenBuilder::Panel(canvas, name, kShade);
  menu.SetActive(false);
  return menu;
}

// Sound, Exit and Pause get their handlers here. Resume and Restart do not: their objects go back
// through Made, and the scene builder passes them to the tower.
void Menus(GameObject& canvas, Base& tower, UI& ui, HelixHud::Made& made) {
  GameObject& pause = Menu(canvas, "Pause Menu");
  WhiteLabel(pause, "Title", "Paused", {0.5f, 0.66f}, {400, 80}, 52);
  made.resumeButton =
      &ScreenBuilder::Button(pause, "Resume", "Resume", {0.5f, 0.54f}, {260, 76}).GetGameObject();
  made.restartButton =
      &ScreenBuilder::Button(pause, "Restart", "Restart", {0.5f, 0.44f}, {260, 76}).GetGameObject();
  Wire(ScreenBuilder::Button(pause, "Sound", "Sound on/off", {0.5f, 0.34f}, {260, 76}), ui,
       &UI::SoundsClicked);
  WireToBall(ScreenBuilder::Button(pause, std::string(HelixNames::kExit), "Exit", {0.5f, 0.24f},
                                   {260, 76}),
             &mc::exitButton);
  made.pauseMenu = &pause;
  // A child of the canvas and not of the pause menu, so it can be pressed while that menu is
  // hidden.
  Wire(ScreenBuilder::Button(canvas, std::string(HelixNames::kPause), "II", {0.92f, 0.955f},
                             {64, 64}),
       tower, &Base::Pause);

  GameObject& fail = Menu(canvas, "Fail Menu");
  WhiteLabel(fail, "Title", "Game Over", {0.5f, 0.64f}, {460, 90}, 56);
  made.restartPercentage = &WhiteLabel(fail, "Percentage", "", {0.5f, 0.54f}, {460, 60}, 36);
  // Hidden separately from its menu, so showing the fail menu alone does not show the percentage.
  made.restartPercentage->GetGameObject().SetActive(false);
  made.failMenu = &fail;

  GameObject& win = Menu(canvas, "Win Menu");
  // An announcement: the pause button and the pause menu stay in reach while it shows.
  win.GetComponent<engine::Image>()->SetRaycastTarget(false);
  made.levelText = &WhiteLabel(win, "Level Passed", "", {0.5f, 0.6f}, {480, 90}, 46);
  made.winMenu = &win;
}

// Lays the skins out four to a row from the top left. Skin 6 falls in column 2 of row 1, at 0.2 +
// 0.4 = 0.6 across and 0.7 - 0.12 = 0.58 up.
void SkinPanel(GameObject& canvas, Base& tower, PlayAnimation& menu) {
  GameObject& panel = Menu(canvas, "Skin Panel");
  WhiteLabel(panel, "Title", "Balls", {0.5f, 0.82f}, {400, 70}, 44);
  for (int i = 0; i < kBallSkinCount; ++i) {
    const Vector2 at{0.2f + 0.2f * static_cast<float>(i % 4),
                     0.7f - 0.12f * static_cast<float>(i / 4)};
    engine::Button& button =
        ScreenBuilder::Button(panel, kSkinNames[i], kSkinNames[i], at, {100, 100});
    auto* outline = button.GetComponent<engine::Image>();
    outline->SetColor(engine::Color::White());
    outline->SetSprite(HelixSprites::Load(HelixSprites::kDeselectedOuter));
    // The skin number and the tower travel on the button's own object, so each button knows its
    // choice without a lookup by name.
    auto* skin = button.GetGameObject().AddComponent<BallType>();
    skin->ballSkinType = static_cast<BallSkinType>(i);
    skin->base = &tower;
    menu.SkinTypes.emplace_back(skin);
  }
  Wire(ScreenBuilder::Button(panel, "Close", "Close", {0.5f, 0.14f}, {220, 76}), menu,
       &PlayAnimation::CloseSkinCustomizationPanel);
  menu.BallSkinCustomizationPanel = &panel;
}

// Each clip scales the child named in its last argument, so that string must match the panel made
// in MenuScreen. Opening and closing take 0.2 seconds, and Closed holds the scale at zero from
// start to end. Depth stays at 1 throughout.
engine::Animator& MenuAnimator(GameObject& root) {
  auto clip = [](const char* name, float from, float to) {
    auto made = std::make_shared<engine::AnimationClip>(name);
    made->Animate(engine::TransformProperty::LocalScale,
                  {{0, engine::Vector3{from, from, 1}}, {0.2f, engine::Vector3{to, to, 1}}},
                  "Menu Buttons");
    return made;
  };
  auto* animator = root.AddComponent<engine::Animator>();
  animator->AddState("Closed", clip("Close", 0, 0));
  animator->AddState("Opening", clip("Open", 0, 1));
  animator->AddState("Closing", clip("Close", 1, 0));
  animator->AddTransition("", "IsOpen", "Opening");
  animator->AddTransition("", "IsClose", "Closing");
  return *animator;
}

// The transparent panel is itself the start button, so a tap on its free area begins play. The
// column of buttons and the toggle lie on top of it.
void MenuScreen(GameObject& canvas, Base& tower, UI& ui, PlayAnimation& menu) {
  GameObject& screen = ScreenBuilder::Panel(canvas, std::string(HelixNames::kMenu), {0, 0, 0, 0});
  auto* start = screen.AddComponent<engine::Button>();
  // The two references are tested separately: the screen still hides if ui is gone.
  start->onClick.Add([ui = engine::Ref<UI>(&ui), screen = engine::Ref<GameObject>(&screen)] {
    if (ui) ui->Play();
    if (screen) screen->SetActive(false);
  });
  WhiteLabel(screen, "Hint", "Tap to play", {0.5f, 0.3f}, {460, 70}, 44);
  WhiteLabel(screen, "Help", "Drag sideways to turn the tower", {0.5f, 0.24f}, {500, 50}, 26);
  GameObject& buttons = ScreenBuilder::Panel(screen, "Menu Buttons", {0, 0, 0, 0});
  // The holder is only there to be scaled as a group and must not catch the taps meant for the
  // start button behind it.
  buttons.GetComponent<engine::Image>()->SetRaycastTarget(false);
  auto button = [&](const char* name, const char* caption, float y) -> engine::Button& {
    return ScreenBuilder::Button(buttons, name, caption, {0.14f, y}, {120, 60});
  };
  engine::Button& sound = button("Sound", "Sound", 0.86f);
  Wire(sound, menu, &PlayAnimation::BtnSound);
  Wire(button("Replay", "Replay", 0.79f), menu, &PlayAnimation::Replay);
  Wire(button("Skins", "Balls", 0.72f), menu, &PlayAnimation::OpenSkinCustomizationPanel);
  menu.SoundButton = &sound.GetGameObject();
  // The names must equal those given to the buttons above, because the result of Find is
  // dereferenced at once.
  menu.ReplayButton = &buttons.GetTransform().Find("Replay")->GetGameObject();
  menu.BallSkinCustomizationButton = &buttons.GetTransform().Find("Skins")->GetGameObject();
  menu.SoundOn = HelixSprites::Load(HelixSprites::kSoundOn);
  menu.SoundOff = HelixSprites::Load(HelixSprites::kSoundOff);
  menu.animator = &MenuAnimator(screen);
  engine::Button& toggle =
      ScreenBuilder::Button(screen, "Menu Toggle", "Menu", {0.14f, 0.955f}, {120, 56});
  // IsOpen() runs first and the isOpen field is read after it, so the buttons follow the state
  // that the call leaves behind.
  toggle.onClick.Add([ref = engine::Ref<PlayAnimation>(&menu)] {
    if (!ref) return;
    ref->IsOpen();
    if (ref->isOpen) {
      ref->ActivateButtons();
    } else {
      ref->DisableButtons();
    }
  });
  // Comes after the button objects and the animator are assigned, and leaves the menu in the same
  // state as the closing branch of the toggle.
  menu.DisableButtons();
  // Attached to the canvas, so hiding the menu screen does not hide the skin panel with it.
  SkinPanel(canvas, tower, menu);
}

}  // namespace

// The returned pointers do not own anything, and they are valid only as long as the canvas and its
// children live. Every field of Made is filled by the time it returns.
HelixHud::Made HelixHud::Build(Base& tower, UI& ui, PlayAnimation& menu) {
  Made made{};
  GameObject& canvas = ScreenBuilder::Canvas("Canvas");
  made.canvas = &canvas;
  ProgressBar(canvas, made);
  made.scoreText = &WhiteLabel(canvas, "Score", "0", {0.5f, 0.82f}, {320, 90}, 64);
  made.best = &WhiteLabel(canvas, "Best", "", {0.5f, 0.955f}, {360, 40}, 24);
  made.newRecord = &WhiteLabel(canvas, "New Record", "", {0.5f, 0.76f}, {460, 130}, 42);
  made.newRecord->GetGameObject().SetActive(false);
  Menus(canvas, tower, ui, made);
  MenuScreen(canvas, tower, ui, menu);
  return made;
}

}  // namespace Games::Helix
