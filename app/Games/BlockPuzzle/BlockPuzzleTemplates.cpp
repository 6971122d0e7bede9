/*
 * Registers what the game makes at run time under resource keys: the shapes, the board screen and
 * the help popup. Register hands over builder functions rather than finished objects, and
 * BuildHelp fills whatever root object it is given.
 */
#include "app/Games/BlockPuzzle/BlockPuzzleTemplates.h"

#include <string>

#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "app/Games/BlockPuzzle/BlockPuzzleWidgets.h"
#include "app/Games/BlockPuzzle/BoardScreenTemplate.h"
#include "app/Games/BlockPuzzle/HelpPopup.h"
#include "app/Games/BlockPuzzle/PopupScreenBuilder.h"
#include "app/Games/BlockPuzzle/ShapeTemplates.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace Games::BlockPuzzle {

namespace {

using Widgets = BlockPuzzleWidgets;

void BuildHelp(engine::GameObject& root) {
  engine::GameObject& window = PopupScreenBuilder::Dress(root, {460, 470});
  auto* help = root.AddComponent<HelpPopup>();
  Widgets::Label(window, "Title", "How to play", {0.5f, 0.88f}, {400, 60}, 38,
                 BlockPuzzleArt::kText, true);
  // Each entry becomes one label, so sentences are broken by hand to fit its width of 420.
  const char* lines[] = {
      "Drag a shape from the tray",       "onto the board.",           "Fill a row or a column",
      "to clear it and score.",           "In a timed run every line", "adds 5 seconds.",
      "The run ends when no shape fits.",
  };
  float y = 0.74f;
  for (const char* line : lines) {
    Widgets::Label(window, "Line", line, {0.5f, y}, {420, 36}, 24, BlockPuzzleArt::kSubtleText);
    // The seven lines run from 0.74 down to 0.29. An eighth at 0.215 would run into the button,
    // whose top edge is at about 0.19, so a longer text needs a taller window.
    y -= 0.075f;
  }
  Widgets::Wire(Widgets::Button(window, "Close", "Got it", {0.5f, 0.12f}, {220, 70},
                                BlockPuzzleArt::kGoodButton),
                *help, &HelpPopup::OnCloseButtonPressed);
}

}  // namespace

void BlockPuzzleTemplates::Register() {
  ShapeTemplates::Register();
  engine::Resources::RegisterTemplate(std::string(kGamePlay), BoardScreenTemplate::Build);
  engine::Resources::RegisterTemplate(std::string(kHelpPopup), BuildHelp);
}

}  // namespace Games::BlockPuzzle
