/*
 * Keeps a list of screen names, turns a back press on a named screen into showing or hiding
 * panels, and owns the board screen. Push, Pop and Peek work on the list alone; ProcessBackButton
 * switches panels and leaves the list as it is. Start and ResetGame both run ResetGameRoutine,
 * which removes the old board, waits, and has ActivateGamePlay spawn a new one under the game
 * controller's canvas.
 */
#include "app/Games/Shared/StackManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Games/Shared/ExtentionMethods.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"

namespace Games::Shared {

namespace {

using ScreenRef = engine::Ref<engine::GameObject>;

void Show(const ScreenRef& screen) {
  if (screen) ExtentionMethods::Activate(*screen);
}

void Hide(const ScreenRef& screen) {
  if (screen) ExtentionMethods::Deactivate(*screen);
}

}  // namespace

void StackManager::Push(const std::string& screenName) {
  // A name already listed keeps its place: pushing A, B, A leaves A, B, and Peek still gives B.
  if (std::find(screenStack.begin(), screenStack.end(), screenName) == screenStack.end())
    screenStack.push_back(screenName);
}

void StackManager::Pop(const std::string& screenName) {
  std::erase(screenStack, screenName);
}

std::string StackManager::Peek() const {
  return screenStack.empty() ? std::string() : screenStack.back();
}

// Names are matched exactly, case included; one that matches no branch is logged and changes
// nothing.
void StackManager::ProcessBackButton(const std::string& currentScreen) {
  engine::Log::Info(currentScreen);
  if (currentScreen == "Quit-Confirm-Game") {
    Hide(quitConfirmGameScreen);
  } else if (currentScreen == "SelectMode") {
    Hide(selectModeScreen);
  } else if (currentScreen == "GamePlay") {
    Show(pauseSceen);
  } else if (currentScreen == "Settings") {
    Hide(settingsScreen);
  } else if (currentScreen == "MainScreen") {
    Show(quitConfirmGameScreen);
  } else if (currentScreen == "GameOver") {
    Hide(gameOverScreen);
    Show(mainMenu);
  } else if (currentScreen == "Paused") {
    Hide(pauseSceen);
  } else if (currentScreen == "PurchaseSuccess") {
    // A successful purchase closes the shop along with its message, while PurchaseFail leaves the
    // shop as it is.
    Hide(purchaseSuccessScreen);
    Hide(shopScreen);
  } else if (currentScreen == "PurchaseFail") {
    Hide(purchaseFailScreen);
  } else if (currentScreen == "SelectLanguage") {
    Hide(selectLanguageScreen);
  }
}

// Throws when the template is missing; SpawnUIScreen is the caller that turns this into a log
// entry and null.
engine::GameObject* StackManager::Spawn(const std::string& name) {
  const engine::ObjectTemplate* source = engine::Resources::LoadTemplate(kScreenTemplates + name);
  if (!source) throw std::runtime_error("No screen template named " + name);
  engine::GameObject* canvas = BlockPuzzle::GameController::Instance()->UICanvas.Get();
  engine::GameObject* screen =
      engine::Instantiate(*source, canvas ? &canvas->GetTransform() : nullptr);
  screen->SetName(name);
  auto& rect = engine::RectTransform::Ensure(*screen);
  screen->GetTransform().SetLocalPosition({0, 0, 0});
  screen->GetTransform().SetLocalScale({1, 1, 1});
  rect.SetSizeDelta({0, 0});
  ExtentionMethods::Activate(*screen);
  return screen;
}

engine::GameObject* StackManager::SpawnUIScreen(const std::string& name) {
  engine::Log::Info("1");
  try {
    return Spawn(name);
  } catch (const std::exception& error) {
    engine::Log::Error(error.what());
    return nullptr;
  }
}

void StackManager::ActivateGamePlay() {
  // A board that still exists is kept, so a second call cannot put two on the canvas.
  if (gamePlayScreen) return;
  engine::Log::Info("{}", screenStack.size());
  gamePlayScreen = SpawnUIScreen("GamePlay");
}

void StackManager::DeactivateGamePlay() {
  if (!gamePlayScreen) return;
  // The board goes at the end of the frame; it is no longer shown from now on.
  Pop(gamePlayScreen->GetName());
  engine::Destroy(gamePlayScreen.Get());
}

void StackManager::ResetGame() {
  StartRoutine(ResetGameRoutine());
}

void StackManager::Start() {
  // Panels of other screens make a stack manager on demand; only the block-puzzle screen, the
  // one with a game controller, starts a board.
  if (!engine::FindObjectOfType<BlockPuzzle::GameController>(true)) return;
  ResetGame();
  // Set while the routine still has its wait ahead, so the mode is in place before the new board
  // is spawned.
  BlockPuzzle::GameController::gameMode = BlockPuzzle::GameMode::TIMED;
}

engine::Routine StackManager::ResetGameRoutine() {
  engine::Log::Info("started");
  DeactivateGamePlay();
  // Destruction takes effect at the end of the frame. Without this wait ActivateGamePlay would
  // still find the old board and return early.
  co_await engine::WaitForSeconds{kResetSeconds};
  ActivateGamePlay();
  // Reached even when the spawn failed, since SpawnUIScreen then returns null instead of throwing.
  ExtentionMethods::Deactivate(GetGameObject());
}

}  // namespace Games::Shared
