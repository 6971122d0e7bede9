#include "app/Games/BlockPuzzle/BlockPuzzleScene.h"

#include "app/Games/BlockPuzzle/AudioController.h"
#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "app/Games/BlockPuzzle/BlockPuzzleNames.h"
#include "app/Games/BlockPuzzle/BlockPuzzleScreens.h"
#include "app/Games/BlockPuzzle/BlockPuzzleTemplates.h"
#include "app/Games/BlockPuzzle/CanvasScaleSetter.h"
#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Games/BlockPuzzle/GameInfo.h"
#include "app/Games/BlockPuzzle/InputManager.h"
#include "app/Games/Shared/CoinManager.h"
#include "app/Games/Shared/StackManager.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace Games::BlockPuzzle {

namespace {

using engine::GameObject;

// Every player of a tournament match plays the same timed run: no other mode is offered.
void Modes(GameInfo& info) {
  info.gameModesInfo = {
      {"Classic", GameMode::CLASSIC, 0, false},     {"Timed", GameMode::TIMED, 1, true},
      {"Blast", GameMode::BLAST, 2, false},         {"Advance", GameMode::ADVANCE, 3, false},
      {"Challenge", GameMode::CHALLENGE, 4, false},
  };
}

void MainCamera() {
  GameObject& object = *GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  auto* camera = object.AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetBackgroundColor(BlockPuzzleArt::kBackground);
}

}  // namespace

// The singletons come first, so that the screens find them when they wake; the board itself is
// spawned by the stack manager once the scene has started.
engine::SceneBuilder BlockPuzzleScene::Builder() {
  return [](engine::Scene&) {
    BlockPuzzleTemplates::Register();
    GameObject& controllerObject = *GameObject::Create("Controller");
    auto* controller = controllerObject.AddComponent<GameController>();
    controllerObject.AddComponent<InputManager>();
    controllerObject.AddComponent<AudioController>();
    controllerObject.AddComponent<Shared::CoinManager>();
    auto* info = controllerObject.AddComponent<GameInfo>();
    Modes(*info);
    auto* stack = GameObject::Create("StackManager")->AddComponent<Shared::StackManager>();
    MainCamera();

    GameObject& canvas = Shell::ScreenBuilder::Canvas(std::string(BlockPuzzleNames::kCanvas));
    // Between width and height on the usual phones; tall ones fit the width alone.
    canvas.GetComponent<engine::CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    canvas.AddComponent<CanvasScaleSetter>();
    controller->UICanvas = &canvas;
    BlockPuzzleScreens::Build(canvas, *stack, *info);
    controller->quitConfirmGameScreen = stack->quitConfirmGameScreen;
  };
}

}  // namespace Games::BlockPuzzle
