/*
 * Builds the five fixed screens under the canvas and records each in the stack manager. Every
 * builder takes the same path: Screen makes a hidden, stretched root, a popup then gets its window
 * from PopupScreenBuilder, the screen's own component is added to the root, and buttons are wired
 * to that component. Positions are fractions of the parent, so changing a window's size also moves
 * what is in it.
 */
#include "app/Games/BlockPuzzle/BlockPuzzleScreens.h"

#include <string>

#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "app/Games/BlockPuzzle/BlockPuzzleNames.h"
#include "app/Games/BlockPuzzle/BlockPuzzleWidgets.h"
#include "app/Games/BlockPuzzle/GameInfo.h"
#include "app/Games/BlockPuzzle/GameOver.h"
#include "app/Games/BlockPuzzle/MainScreen.h"
#include "app/Games/BlockPuzzle/PauseScreen.h"
#include "app/Games/BlockPuzzle/PopupScreenBuilder.h"
#include "app/Games/BlockPuzzle/QuitConfirmScreen.h"
#include "app/Games/BlockPuzzle/SelectModeScreen.h"
#include "app/Games/Shared/StackManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::BlockPuzzle {

namespace {

using Widgets = BlockPuzzleWidgets;
using engine::GameObject;
using engine::Vector2;

const Vector2 kWideButton{300, 76};
const Vector2 kModeButton{320, 64};

// Child pins both anchors to the lower corner with no size; moving the upper anchor to the far
// corner then stretches the screen over the canvas. It is hidden before the builders put anything
// on it, so none of them has to hide it.
GameObject& Screen(GameObject& canvas, std::string_view name) {
  GameObject& screen = Widgets::Child(canvas, std::string(name), {0, 0}, {0, 0});
  engine::RectTransform::Ensure(screen).SetAnchorMax({1, 1});
  screen.SetActive(false);
  return screen;
}

// The height is a fraction of the window's, so shorter or fuller windows pass their own value to
// keep the title clear of the content.
void Title(GameObject& window, const char* text, float y = 0.85f) {
  Widgets::Label(window, "Title", text, {0.5f, y}, {420, 64}, 42, BlockPuzzleArt::kText, true);
}

// A few blocks in the palette, as the title screen's picture.
void Logo(GameObject& screen) {
  // Zero leaves a gap; any other number is passed to ShapeColor as a shape id.
  constexpr int kPattern[3][4] = {{1, 1, 0, 2}, {0, 3, 3, 2}, {4, 4, 0, 2}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (!kPattern[row][column]) continue;
      engine::Image& block = Widgets::Box(screen, "Logo Block", {0.5f, 0.66f}, {52, 52},
                                          BlockPuzzleArt::ShapeColor(kPattern[row][column]));
      block.SetSprite(BlockPuzzleArt::BlockSprite());
      // The picture is only decoration and must not catch clicks.
      block.SetRaycastTarget(false);
      // Offsets are taken from the pattern's middle: columns 0 to 3 land at -84, -28, 28 and 84,
      // rows 0 to 2 at 56, 0 and -56. Steps of 56 leave 4 units between blocks 52 wide.
      engine::RectTransform::Ensure(block.GetGameObject())
          .SetAnchoredPosition(
              {(static_cast<float>(column) - 1.5f) * 56, (1 - static_cast<float>(row)) * 56});
    }
  }
}

GameObject& MainMenu(GameObject& canvas) {
  GameObject& screen = Screen(canvas, BlockPuzzleNames::kMainScreen);
  Widgets::FullScreen(screen, "Background", BlockPuzzleArt::kBackground);
  Logo(screen);
  Widgets::Label(screen, "Title", "BLOCK PUZZLE", {0.5f, 0.48f}, {480, 80}, 56,
                 BlockPuzzleArt::kText, true);
  Widgets::Label(screen, "Tagline", "Fill the lines, clear the board", {0.5f, 0.42f}, {480, 40}, 24,
                 BlockPuzzleArt::kSubtleText);
  // The component has to exist before the button is made, since Wire takes its target by
  // reference.
  auto* main = screen.AddComponent<MainScreen>();
  Widgets::Wire(Widgets::Button(screen, "Play", "PLAY", {0.5f, 0.28f}, kWideButton,
                                BlockPuzzleArt::kGoodButton),
                *main, &MainScreen::OnPlayButtonPressed);
  return screen;
}

// Offers one button for each active mode. The list is read here and now, so it must be filled
// before the screens are built, as the scene does.
GameObject& SelectMode(GameObject& canvas, const GameInfo& info) {
  GameObject& screen = Screen(canvas, BlockPuzzleNames::kSelectMode);
  GameObject& window = PopupScreenBuilder::Dress(screen, {440, 600});
  auto* select = screen.AddComponent<SelectModeScreen>();
  Title(window, "Select Mode", 0.9f);
  float y = 0.73f;
  for (const GameModesInfo& mode : info.gameModesInfo) {
    // Skipping comes before the step in y, so an inactive mode leaves no hole in the column.
    if (!mode.isActive) continue;
    engine::Button& button =
        Widgets::Button(window, std::string(GameModeName(mode.gameMode)), mode.modeName, {0.5f, y},
                        kModeButton, BlockPuzzleArt::kButton);
    // Wire takes only operations without arguments, so this handler is written out. It copies the
    // mode, because the loop's reference would not outlive the loop, and holds a Ref so that a
    // click after the component is gone does nothing.
    Widgets::OnClick(button, [ref = engine::Ref<SelectModeScreen>(select), picked = mode.gameMode] {
      if (ref) ref->OnModeButtonPressed(picked);
    });
    // In a window 600 high this is 84 units, 20 more than a button. Five active modes would end at
    // 0.17, still inside the window.
    y -= 0.14f;
  }
  Widgets::Wire(
      Widgets::Button(window, "Close", "X", {0.9f, 0.93f}, {56, 56}, BlockPuzzleArt::kQuietButton),
      *select, &SelectModeScreen::OnCloseButtonPressed);
  return screen;
}

// The three buttons stand 0.21 apart, about 92 units in a window 440 high, which leaves some 16
// between buttons of 76. A fourth would need a taller window or closer steps.
GameObject& Pause(GameObject& canvas) {
  GameObject& screen = Screen(canvas, BlockPuzzleNames::kPaused);
  GameObject& window = PopupScreenBuilder::Dress(screen, {420, 440});
  auto* pause = screen.AddComponent<PauseScreen>();
  Title(window, "Paused");
  Widgets::Wire(Widgets::Button(window, "Resume", "Resume", {0.5f, 0.62f}, kWideButton,
                                BlockPuzzleArt::kGoodButton),
                *pause, &PauseScreen::OnResumeButtonPressed);
  Widgets::Wire(Widgets::Button(window, "Restart", "Restart", {0.5f, 0.41f}, kWideButton,
                                BlockPuzzleArt::kButton),
                *pause, &PauseScreen::OnRestartButtonPressed);
  Widgets::Wire(Widgets::Button(window, "Home", "Home", {0.5f, 0.2f}, kWideButton,
                                BlockPuzzleArt::kQuietButton),
                *pause, &PauseScreen::OnHomeButtonPressed);
  return screen;
}

// Lays out the result window. Only the three number labels are handed to the GameOver component;
// the captions above them stay fixed.
GameObject& GameOverScreen(GameObject& canvas) {
  GameObject& screen = Screen(canvas, BlockPuzzleNames::kGameOver);
  GameObject& window = PopupScreenBuilder::Dress(screen, {440, 520});
  auto* over = screen.AddComponent<GameOver>();
  Title(window, "Game Over", 0.88f);
  Widgets::Label(window, "Score Caption", "SCORE", {0.5f, 0.74f}, {300, 30}, 22,
                 BlockPuzzleArt::kSubtleText, true);
  // Widgets return references, and the component keeps the address, so the label must not be
  // destroyed while the component still uses it.
  over->txtScore = &Widgets::Label(window, "Score", "0", {0.5f, 0.64f}, {300, 70}, 60,
                                   BlockPuzzleArt::kText, true);
  Widgets::Label(window, "Best Caption", "BEST", {0.3f, 0.52f}, {180, 30}, 22,
                 BlockPuzzleArt::kSubtleText, true);
  over->txtBestScore = &Widgets::Label(window, "Best Score", "0", {0.3f, 0.45f}, {180, 44}, 36,
                                       BlockPuzzleArt::kGold, true);
  Widgets::Label(window, "Coins Caption", "COINS", {0.7f, 0.52f}, {180, 30}, 22,
                 BlockPuzzleArt::kSubtleText, true);
  over->txtCoinReward = &Widgets::Label(window, "Coin Reward", "0", {0.7f, 0.45f}, {180, 44}, 36,
                                        BlockPuzzleArt::kGold, true);
  Widgets::Wire(Widgets::Button(window, "Replay", "Replay", {0.5f, 0.29f}, kWideButton,
                                BlockPuzzleArt::kButton),
                *over, &GameOver::OnReplayButtonPressed);
  // The object is named Home but the player reads Finish. Code that looks the button up by name
  // has to use the former.
  Widgets::Wire(Widgets::Button(window, "Home", "Finish", {0.5f, 0.12f}, kWideButton,
                                BlockPuzzleArt::kGoodButton),
                *over, &GameOver::OnHomeButtonPressed);
  return screen;
}

// Asks before a match is left. The buttons are narrower than on other screens to fit side by side:
// centred at 0.28 and 0.72 of 440 units they stand about 194 apart, which leaves 24 between them.
GameObject& QuitConfirm(GameObject& canvas) {
  GameObject& screen = Screen(canvas, BlockPuzzleNames::kQuitConfirm);
  GameObject& window = PopupScreenBuilder::Dress(screen, {440, 340});
  auto* quit = screen.AddComponent<QuitConfirmScreen>();
  Title(window, "Leave this match?", 0.78f);
  Widgets::Label(window, "Note", "The score so far counts.", {0.5f, 0.58f}, {400, 36}, 24,
                 BlockPuzzleArt::kSubtleText);
  Widgets::Wire(Widgets::Button(window, "Yes", "Leave", {0.28f, 0.24f}, {170, 76},
                                BlockPuzzleArt::kQuietButton),
                *quit, &QuitConfirmScreen::OnYesButtonPressed);
  Widgets::Wire(
      Widgets::Button(window, "No", "Stay", {0.72f, 0.24f}, {170, 76}, BlockPuzzleArt::kGoodButton),
      *quit, &QuitConfirmScreen::OnNoButtonPressed);
  return screen;
}

}  // namespace

// The scene reads quitConfirmGameScreen back from the stack right after this call to give it to
// the game controller, so it has to be set by the time this returns.
void BlockPuzzleScreens::Build(GameObject& canvas, Shared::StackManager& stack,
                               const GameInfo& info) {
  stack.mainMenu = &MainMenu(canvas);
  stack.selectModeScreen = &SelectMode(canvas, info);
  stack.pauseSceen = &Pause(canvas);
  stack.gameOverScreen = &GameOverScreen(canvas);
  stack.quitConfirmGameScreen = &QuitConfirm(canvas);
}

}  // namespace Games::BlockPuzzle
