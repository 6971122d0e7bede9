/*
 * Assembles the whole scene in code when the scene builder runs. The bird is a free object with a
 * physics body, while the background, floor, sky limit, spawner, pipe destroyer and overlays are
 * children of the camera and so travel along with it. The pieces meet through references set here,
 * such as the camera's Player, and through tags that the bird's script checks on contact. Sizes
 * follow one scale of 0.015 units a pixel, at which the 512-pixel backdrop fills the 7.68-unit
 * view.
 */
#include "app/Games/Flappy/FlappyScene.h"

#include "app/Games/Flappy/CameraFollow.h"
#include "app/Games/Flappy/FlappyArt.h"
#include "app/Games/Flappy/FlappyBackdrops.h"
#include "app/Games/Flappy/FlappyNames.h"
#include "app/Games/Flappy/FlappyOverlays.h"
#include "app/Games/Flappy/FlappyScript.h"
#include "app/Games/Flappy/FlappySounds.h"
#include "app/Games/Flappy/FlappyTags.h"
#include "app/Games/Flappy/FlappyTemplates.h"
#include "app/Games/Flappy/FloorMoveScript.h"
#include "app/Games/Flappy/PipeDestroyerScript.h"
#include "app/Games/Flappy/RandomBackgroundScript.h"
#include "app/Games/Flappy/SpawnerScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Flappy {

namespace {

using engine::GameObject;

// An orthographic size is half the view's height: 512 pixels * 0.015 / 2 = 3.84.
constexpr float kViewHalfHeight = 3.84f;
constexpr float kBirdRadius = 0.18f;
// The floor picture's 800 by 66 pixels at 0.015 units each. Change it together with PaintFloor.
constexpr engine::Vector2 kFloorSize{12, 0.99f};
// Drawn from low to high, so the bird passes in front of the floor and the floor hides the foot of
// the backdrop.
constexpr int kBackgroundOrder = -10, kFloorOrder = 5, kBirdOrder = 10;

GameObject& Bird() {
  GameObject& bird = *GameObject::Create(std::string(FlappyNames::kBird));
  bird.GetTransform().SetPosition({0, 0.45f, 0});
  auto* renderer = bird.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(FlappyArt::Bird());
  renderer->SetSortingOrder(kBirdOrder);
  auto* body = bird.AddComponent<engine::Rigidbody2D>();
  // Light enough that the hover of the intro holds the bird level.
  body->SetGravityScale(0.5f);
  // FlappyScript sets the tilt itself; physics turning the body as well would work against it.
  body->SetFreezeRotation(true);
  // Half the height of the bird's picture, 24 * 0.015 / 2, so the beak and tail stick out beyond
  // the collider.
  bird.AddComponent<engine::CircleCollider2D>()->SetRadius(kBirdRadius);
  bird.AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
  auto* script = bird.AddComponent<FlappyScript>();
  script->FlyAudioClip = FlappySounds::Fly();
  script->ScoredAudioClip = FlappySounds::Scored();
  script->DeathAudioClip = FlappySounds::Death();
  return bird;
}

GameObject& MainCamera(GameObject& bird) {
  GameObject& object = *GameObject::Create("Main Camera");
  object.SetTag("MainCamera");
  // The depth of -10 pairs with the 10 units that OnCamera adds. Change one without the other and
  // the camera's children leave the plane of play.
  object.GetTransform().SetPosition({0.5f, 0, -10});
  auto* camera = object.AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kViewHalfHeight);
  object.AddComponent<CameraFollow>()->Player = &bird.GetTransform();
  return object;
}

void Background(GameObject& camera) {
  GameObject& background = FlappyOverlays::OnCamera(camera, "Background", {0, 0});
  // No sprite is set here; the script on the next line is given the skies to choose from.
  background.AddComponent<engine::SpriteRenderer>()->SetSortingOrder(kBackgroundOrder);
  background.AddComponent<RandomBackgroundScript>()->Backgrounds = FlappyBackdrops::All();
}

void Floor(GameObject& camera) {
  GameObject& floor =
      FlappyOverlays::OnCamera(camera, "Floor", {0, kFloorSize.y / 2 - kViewHalfHeight});
  // The bird dies on a collision with this tag. The collider is left solid, so the bird also comes
  // to rest on it.
  floor.SetTag(std::string(FlappyTags::kFloor));
  auto* renderer = floor.AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(FlappyArt::Floor());
  renderer->SetSortingOrder(kFloorOrder);
  auto* collider = floor.AddComponent<engine::BoxCollider2D>();
  collider->SetSize(kFloorSize);
  // The sprite hangs off-centre, with a quarter of it left of the object. Moving the collider by
  // 12 * (0.5 - 0.25) = 3 units makes it cover the picture, from -3 to 9.
  collider->SetOffset({kFloorSize.x * (0.5f - FlappyArt::kFloorPivotX), 0});
  floor.AddComponent<FloorMoveScript>();
}

// Keeps the bird on screen: it bumps its head rather than flying over the pipes.
void SkyLimit(GameObject& camera) {
  // A box half a unit high, centred 0.25 above the view, has its lower face exactly on the top
  // edge. It has no tag, so hitting it does not kill the bird.
  GameObject& limit = FlappyOverlays::OnCamera(camera, "Sky Limit", {0, kViewHalfHeight + 0.25f});
  limit.AddComponent<engine::BoxCollider2D>()->SetSize({12, 0.5f});
}

// The backdrop's 288 pixels reach 2.16 units to each side. A 52-pixel pipe centred at 2.8 has its
// left edge at 2.41, still out of view.
void Spawner(GameObject& camera) {
  // Just past the right edge of the view, so that pipes come in from off screen.
  auto* spawner =
      FlappyOverlays::OnCamera(camera, "Spawner", {2.8f, -0.4f}).AddComponent<SpawnerScript>();
  spawner->SpawnObjects = FlappyTemplates::PipePairs();
  spawner->timeMin = 2.4f;
  spawner->timeMax = 3.0f;
}

void PipeDestroyer(GameObject& camera) {
  // Past the left edge, where a pipe pair has gone out of view; it needs a body of its own to
  // meet the pipes, which have none.
  GameObject& destroyer = FlappyOverlays::OnCamera(camera, "Pipe Destroyer", {-3.1f, 0});
  // Without gravity the body does not fall away from its place beside the camera.
  destroyer.AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
  auto* collider = destroyer.AddComponent<engine::BoxCollider2D>();
  // More than twice the view's height, so that pipes at any height on screen meet it.
  collider->SetSize({0.2f, 16});
  collider->SetIsTrigger(true);
  destroyer.AddComponent<PipeDestroyerScript>();
}

}  // namespace

// The order matters: the camera needs the bird's transform to follow, the objects after it need
// the camera as their parent, and the overlays need the bird's script to write to. The builder
// captures nothing, so it can run again for each load.
engine::SceneBuilder FlappyScene::Builder() {
  return [](engine::Scene&) {
    FlappyTemplates::Register();
    GameObject& bird = Bird();
    GameObject& camera = MainCamera(bird);
    Background(camera);
    Floor(camera);
    SkyLimit(camera);
    Spawner(camera);
    PipeDestroyer(camera);
    FlappyOverlays::Build(camera, *bird.GetComponent<FlappyScript>());
  };
}

}  // namespace Games::Flappy
