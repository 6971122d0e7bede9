#pragma once

#include <gmock/gmock.h>

#include <string>

#include "app/Games/Helix/Base.h"
#include "app/Games/Helix/HelixScene.h"
#include "app/Games/Helix/mc.h"
#include "app/Shell/PrefKeys.h"
#include "app/Shell/SceneNames.h"
#include "engine/core/Random.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Collision.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace helix_testing {

namespace Keys = Shell::Keys::Helix;
using Games::Helix::Base;
using Games::Helix::mc;

// The helix scene on a fresh engine, under its key, with an empty hand-back scene to end in.
// Tests set the store up, then Enter().
class HelixTest : public testing_support::EngineTest {
 protected:
  void Enter() {
    engine::Random::InitState(11);
    Engine().Scenes().AddBuildScene(std::string(Shell::Scenes::kHandBack), [](engine::Scene&) {});
    const std::string key(Games::Helix::HelixScene::kKey);
    Engine().Scenes().AddAddressableScene(key, key, Games::Helix::HelixScene::Builder());
    engine::Addressables::LoadSceneAsync(key);
    Frames(3);
  }
  static std::string ActiveScene() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene ? scene->GetName() : "";
  }
  static mc& Ball() { return *mc::Instance(); }
  static Base& Tower() { return *Base::Instance(); }
  static engine::GameObject& Layer(int index) {
    return *Tower().platforms[static_cast<std::size_t>(index)];
  }
  // The first piece of the layer with the tag, or any piece when the tag is empty.
  static engine::GameObject& PieceOf(int layer, const std::string& tag = {}) {
    for (engine::Transform* child : Layer(layer).GetTransform().Children()) {
      if (tag.empty() || child->GetGameObject().CompareTag(tag)) return child->GetGameObject();
    }
    throw std::logic_error("no such piece");
  }
  // The ball meets the piece as the physics would report it.
  static void Touch(engine::GameObject& piece) {
    engine::Collision collision;
    collision.collider = piece.GetComponent<engine::Collider>();
    Ball().OnCollisionEnter(collision);
  }
  // Holds the ball still just under the layer's height, so the next frame passes it.
  void DropBelow(int layer) {
    auto& body = *Ball().GetComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    Ball().GetTransform().SetPosition({0, Layer(layer).GetTransform().Position().y - 0.5f, -8});
    Frames(1);
  }
  static void Click(const std::string& path) {
    engine::GameObject::Find("Canvas")
        ->GetTransform()
        .Find(path)
        ->GetGameObject()
        .GetComponent<engine::Button>()
        ->onClick.Invoke();
  }
  bool RunUntilHandBack(double seconds) {
    return Engine().RunUntil([] { return ActiveScene() == Shell::Scenes::kHandBack; }, seconds);
  }
};

}  // namespace helix_testing
