/*
 * Assembles the knife game's scene when the loader runs the returned builder. Pictures and sounds
 * are made first, then the managers, and the field's holders, fruits and knives are handed to the
 * components that use them. The HUD comes last, since it needs the camera and the backdrop.
 */
#include "app/Kivora/Scene/KnifeScene.h"

#include <thread>

#include "app/Kivora/Gameplay/KV_LevelManager.h"
#include "app/Kivora/Gameplay/KV_PlayerControls.h"
#include "app/Kivora/Managers/KV_AudioManager.h"
#include "app/Kivora/Managers/KV_GameManager.h"
#include "app/Kivora/Scene/KnifeField.h"
#include "app/Kivora/Scene/KnifeHud.h"
#include "app/Kivora/Scene/KnifeSounds.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Kivora {

engine::SceneBuilder KnifeScene::Builder() {
  return [](engine::Scene&) {
    {
      // Made once a run; the sounds while the pictures are painted.
      std::jthread sounds([] { KnifeSounds::All(); });
      // Painting stays on this thread; the closing brace joins the sound thread, so both are
      // finished before the first object is created.
      KnifeField::PaintArt();
    }
    engine::GameObject& camera = KnifeField::Camera();
    engine::GameObject& backdrop = KnifeField::Backdrop();
    engine::GameObject& game = *engine::GameObject::Create("Game Manager");
    auto* manager = game.AddComponent<Managers::KV_GameManager>();
    manager->IsGameStarted = true;
    auto* level = game.AddComponent<Gameplay::KV_LevelManager>();
    // The list is ready by now, so this call only copies it.
    engine::GameObject::Create("Audio Manager")
        ->AddComponent<Managers::KV_AudioManager>()
        ->_audioClips = KnifeSounds::All();
    level->_fruitHolders = KnifeField::Holders();
    level->_fruits = KnifeField::Fruits();
    KnifeField::Blender(*level);
    KnifeField::ExitArea();
    engine::GameObject::Create("Player Controls")
        ->AddComponent<Gameplay::KV_PlayerControls>()
        ->_knives = KnifeField::Knives(kKnives);
    KnifeHud::Build(*camera.GetComponent<engine::Camera>(), backdrop);
  };
}

}  // namespace Kivora
