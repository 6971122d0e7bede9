/*
 * Builds the whole scene in code when its builder is called. Templates are registered first,
 * because the player and the spawner load them by path. The controller object comes before the
 * player, whose Awake looks it up; the camera and the spawner then take the player, and the HUD
 * takes the controller.
 */
#include "app/Games/Wave/WaveScene.h"

#include "app/Games/Wave/WaveCameraController.h"
#include "app/Games/Wave/WaveCameraShake.h"
#include "app/Games/Wave/WaveGameController.h"
#include "app/Games/Wave/WaveHud.h"
#include "app/Games/Wave/WaveNames.h"
#include "app/Games/Wave/WaveObstacleController.h"
#include "app/Games/Wave/WavePlayerController.h"
#include "app/Games/Wave/WaveTemplates.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Wave {

namespace {

using engine::GameObject;

constexpr float kBallDiameter = 0.8f;

// The controller comes first, so that the player finds it when it wakes.
WaveGameController& Controller() {
  return *GameObject::Create("Game Controller")->AddComponent<WaveGameController>();
}

GameObject& Player() {
  // The name matters: each obstacle group finds the player by it.
  GameObject& player = *GameObject::Create(std::string(WaveNames::kPlayer));
  auto* renderer = player.AddComponent<engine::SpriteRenderer>();
  renderer->SetShape(engine::SpriteShape::Circle);
  renderer->SetShapeSize({kBallDiameter, kBallDiameter});
  renderer->SetSortingOrder(1);
  auto* body = player.AddComponent<engine::Rigidbody2D>();
  body->SetMass(0.2f);
  body->SetGravityScale(0.6f);
  body->SetDrag(1.2f);
  // The climbing force follows the ball's own up direction, so a ball that could turn would be
  // pushed sideways.
  body->SetFreezeRotation(true);
  // Half the drawn diameter, so the collider matches the visible circle.
  player.AddComponent<engine::CircleCollider2D>()->SetRadius(kBallDiameter / 2);
  auto* controller = player.AddComponent<WavePlayerController>();
  controller->deathEffect = engine::Resources::LoadTemplate(WaveTemplates::kDeathEffect);
  controller->collectibleEffect =
      engine::Resources::LoadTemplate(WaveTemplates::kCollectibleEffect);
  return player;
}

// The ball rests here until the first hold.
void Ground() {
  GameObject& ground = *GameObject::Create("Ground");
  // The top lies at -1, the centre at -1.5 plus half the height of 1, so the ball with its radius
  // of 0.4 rests with its centre at -0.6.
  ground.GetTransform().SetPosition({0, -1.5f, 0});
  auto* renderer = ground.AddComponent<engine::SpriteRenderer>();
  renderer->SetShapeSize({16, 1});
  renderer->SetColor({0.12f, 0.12f, 0.18f, 1});
  // Neither a trigger nor tagged as an obstacle, so it holds the ball up instead of killing it.
  ground.AddComponent<engine::BoxCollider2D>()->SetSize({16, 1});
}

void MainCamera(GameObject& player) {
  GameObject& object = *GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  // Equals the follow target for a player at the origin, with yOffset 10 and z -10, so the camera
  // has no distance to catch up at the start.
  object.GetTransform().SetPosition({0, 10, -10});
  auto* camera = object.AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(13);
  object.AddComponent<WaveCameraController>()->player = &player;
  auto* shake = object.AddComponent<WaveCameraShake>();
  shake->duration = 0.3f;
  shake->magnitude = 0.35f;
}

void Spawner(GameObject& player) {
  auto* spawner = GameObject::Create("Obstacle Controller")->AddComponent<WaveObstacleController>();
  spawner->player = &player;
  // Filled before the spawner's Start runs, since that is where the array is counted; an empty
  // array would mean no groups at all.
  spawner->obstaclesArray = WaveTemplates::ObstacleGroups();
  spawner->distanceToNext = WaveTemplates::kSlotHeight;
  // The first group goes one slot up, leaving the start clear.
  spawner->obstacleIndex = 1;
}

}  // namespace

engine::SceneBuilder WaveScene::Builder() {
  return [](engine::Scene&) {
    WaveTemplates::Register();
    WaveGameController& controller = Controller();
    GameObject& player = Player();
    Ground();
    MainCamera(player);
    Spawner(player);
    WaveHud::Build(controller);
  };
}

}  // namespace Games::Wave
