#pragma once

#include <string>
#include <vector>

#include "app/Games/Shared/Singleton.h"
#include "engine/routines/Routine.h"

namespace Games::Shared {

// The screens shown, the back rule of each, and the board screen made from its template.
class StackManager : public Singleton<StackManager> {
 public:
  static constexpr float kResetSeconds = 0.1f;
  static constexpr const char* kScreenTemplates = "Prefabs/UIScreens/";

  // Names of the screens shown, oldest first, each at most once.
  std::vector<std::string> screenStack;
  engine::Ref<engine::GameObject> mainMenu;
  engine::Ref<engine::GameObject> selectModeScreen;
  engine::Ref<engine::GameObject> settingsScreen;
  engine::Ref<engine::GameObject> selectLanguageScreen;
  engine::Ref<engine::GameObject> pauseSceen;
  engine::Ref<engine::GameObject> recueScreen;
  engine::Ref<engine::GameObject> gameOverScreen;
  engine::Ref<engine::GameObject> shopScreen;
  engine::Ref<engine::GameObject> purchaseSuccessScreen;
  engine::Ref<engine::GameObject> purchaseFailScreen;
  engine::Ref<engine::GameObject> quitConfirmGameScreen;
  engine::Ref<engine::GameObject> gamePlayScreen;

  void Push(const std::string& screenName);
  void Pop(const std::string& screenName);
  // The screen shown last, or "" when none is.
  std::string Peek() const;
  void ProcessBackButton(const std::string& currentScreen);

  // A copy of the screen template of that name, shown on the canvas; null when there is none.
  engine::GameObject* SpawnUIScreen(const std::string& name);
  void ActivateGamePlay();
  void DeactivateGamePlay();
  // A fresh board, 0.1 s after the old one goes.
  void ResetGame();

  void Start() override;

 private:
  engine::Routine ResetGameRoutine();
  engine::GameObject* Spawn(const std::string& name);
};

}  // namespace Games::Shared
