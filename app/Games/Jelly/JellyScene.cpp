#include "app/Games/Jelly/JellyScene.h"

#include "app/Games/Jelly/JAudioManager.h"
#include "app/Games/Jelly/JGameManager.h"
#include "app/Games/Jelly/JScoreManager.h"
#include "app/Games/Jelly/JSkinManager.h"
#include "app/Games/Jelly/JSpawner.h"
#include "app/Games/Jelly/JellyCamera.h"
#include "app/Games/Jelly/JellyField.h"
#include "app/Games/Jelly/JellyHud.h"
#include "app/Games/Jelly/JellySounds.h"
#include "app/Games/Jelly/JellyTemplates.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

using engine::GameObject;

template <typename T>
T& Manager(const char* name) {
  return *GameObject::Create(name)->AddComponent<T>();
}

void Spawner() {
  auto& spawner = Manager<JSpawner>("Spawner");
  spawner.GetTransform().SetPosition({0, 0, JellyScene::kSpawnDistance});
  spawner.obstacles = JellyTemplates::Obstacles();
  spawner.tokens = JellyTemplates::Tokens();
}

// The skin in play is put in by the skin manager once the screen starts.
void Jelly() {
  engine::Instantiate(*JellyTemplates::Skins().front(), engine::Vector3::Zero(),
                      engine::Quaternion::Identity());
}

}  // namespace

engine::SceneBuilder JellyScene::Builder() {
  return [](engine::Scene&) {
    JellyTemplates::Register();
    // The game manager comes first, so that it sets the screen up before the others start.
    auto& game = Manager<JGameManager>("Game Manager");
    JellySounds::Build(Manager<JAudioManager>("Audio Manager"));
    auto& score = Manager<JScoreManager>("Score Manager");
    auto& skins = Manager<JSkinManager>("Skin Manager");
    skins.skins = JellyTemplates::Skins();
    skins.requiredTokensToUnlock = {0, 10, 25};
    Spawner();
    JellyField::Build();
    Jelly();
    game.cameraAnim = &JellyCamera::Build();
    JellyHud::Build(game, score, skins);
  };
}

}  // namespace Games::Jelly
