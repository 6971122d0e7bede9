/*
 * Activates the mode selection, if the stack manager has one. This screen is not deactivated here;
 * picking a mode does that.
 */
#include "app/Games/BlockPuzzle/MainScreen.h"

#include "app/Games/BlockPuzzle/ButtonGate.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Games/Shared/StackManager.h"

namespace Games::BlockPuzzle {

void MainScreen::OnPlayButtonPressed() {
  if (!ButtonGate::Pass()) return;
  if (const auto& selectMode = Shared::StackManager::Instance()->selectModeScreen)
    Shared::ExtentionMethods::Activate(*selectMode);
}

}  // namespace Games::BlockPuzzle
