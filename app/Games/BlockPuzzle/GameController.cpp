/*
 * Measures the screen on waking, asks about quitting when the back key is pressed, and closes the
 * application after a short delay.
 */
#include "app/Games/BlockPuzzle/GameController.h"

#include "app/Games/Shared/ExtentionMethods.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace Games::BlockPuzzle {

void GameController::Awake() {
  // This override hides the base class's Awake, so it has to be called by hand.
  Singleton::Awake();
  screenAspect =
      static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
}

void GameController::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
  engine::Log::Info("exit");
  if (quitConfirmGameScreen) Shared::ExtentionMethods::Activate(*quitConfirmGameScreen);
}

bool GameController::isInternetAvailable() {
  const engine::NetworkReachability reachability = engine::Application::InternetReachability();
  // Tells that there is a network connection, not that a server can be reached.
  return reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
         reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void GameController::QuitGame() {
  Invoke(&GameController::Quit, kQuitDelay);
}

void GameController::Quit() {
  engine::Application::Quit();
}

}  // namespace Games::BlockPuzzle
