/*
 * Builds the pictures that hang on the camera: score digits, intro overlay and death overlay.
 * OnCamera makes a child of the camera lying in the plane of play, and Picture hangs sprites below
 * it with a sorting order. Build runs once the bird has its script, because it stores both
 * overlays and the button's collider there. From then on FlappyScript hides the intro on the first
 * tap and shows the death overlay when the bird dies.
 */
#include "app/Games/Flappy/FlappyOverlays.h"

#include <memory>

#include "app/Games/Flappy/FlappyLettering.h"
#include "app/Games/Flappy/FlappyNames.h"
#include "app/Games/Flappy/FlappyScript.h"
#include "app/Games/Flappy/ScoreManagerScript.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Games::Flappy {

namespace {

using engine::GameObject;

// Both lie above the bird, at order 10, and the floor, at 5. The overlays also cover the score.
constexpr int kScoreOrder = 20, kOverlayOrder = 30;
constexpr float kDigitSpacing = 0.45f;

engine::SpriteRenderer& Picture(GameObject& parent, const std::string& name, engine::Vector2 at,
                                std::shared_ptr<engine::Sprite> sprite, int order) {
  GameObject* picture = GameObject::Create(name);
  picture->GetTransform().SetParent(&parent.GetTransform(), false);
  // Set after parenting, so that the position is measured from the parent.
  picture->GetTransform().SetLocalPosition({at.x, at.y, 0});
  auto* renderer = picture->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(std::move(sprite));
  renderer->SetSortingOrder(order);
  return *renderer;
}

void ScoreDigits(GameObject& camera) {
  GameObject& score = FlappyOverlays::OnCamera(camera, "Score", {0, 2.9f});
  auto* display = score.AddComponent<ScoreManagerScript>();
  // The sprites must be in place before the digit lambda runs, since it starts each picture off
  // with numberSprites[0].
  display->numberSprites = FlappyLettering::Digits();
  const auto digit = [&](const char* name, float x) {
    return &Picture(score, name, {x, 0}, display->numberSprites[0], kScoreOrder);
  };
  // Digits are 29 pixels wide, or 0.435 units at the scene's 0.015 units a pixel, so a spacing of
  // 0.45 leaves one pixel between them.
  display->Hundreds = digit("Hundreds", -kDigitSpacing);
  display->Tens = digit("Tens", 0);
  display->Units = digit("Units", kDigitSpacing);
}

GameObject& IntroOverlay(GameObject& camera) {
  GameObject& intro =
      FlappyOverlays::OnCamera(camera, std::string(FlappyNames::kIntroOverlay), {0, 0});
  Picture(intro, "Get Ready", {0, 1.5f}, FlappyLettering::GetReady(), kOverlayOrder);
  Picture(intro, "Tap Hint", {0, -1.1f}, FlappyLettering::TapHint(), kOverlayOrder);
  return intro;
}

GameObject& DeathOverlay(GameObject& camera, FlappyScript& bird) {
  GameObject& death =
      FlappyOverlays::OnCamera(camera, std::string(FlappyNames::kDeathOverlay), {0, 0});
  Picture(death, "Game Over", {0, 1.35f}, FlappyLettering::GameOver(), kOverlayOrder);
  engine::SpriteRenderer& button = Picture(death, "Restart Button", {0, -0.45f},
                                           FlappyLettering::RestartButton(), kOverlayOrder);
  auto* collider = button.GetGameObject().AddComponent<engine::BoxCollider2D>();
  // Sized from the sprite, so the touch area follows the picture if the button is repainted at
  // another size.
  collider->SetSize(button.GetSprite()->Size());
  // The button lies in the same plane as the bird. As a trigger it can be found by a touch without
  // being a solid obstacle.
  collider->SetIsTrigger(true);
  bird.restartButtonGameCollider = collider;
  // Hidden until FlappyDies activates it. The intro overlay, by contrast, starts out visible.
  death.SetActive(false);
  return death;
}

}  // namespace

GameObject& FlappyOverlays::OnCamera(GameObject& camera, const std::string& name,
                                     engine::Vector2 at) {
  // The camera looks from ten units in front of the play.
  constexpr float kPlayDepth = 10;
  GameObject* object = GameObject::Create(name);
  object->GetTransform().SetParent(&camera.GetTransform(), false);
  // The camera stands at z = -10, so a local depth of 10 puts the object at z = 0, level with the
  // bird and its colliders.
  object->GetTransform().SetLocalPosition({at.x, at.y, kPlayDepth});
  return *object;
}

// The camera and the bird's FlappyScript must exist already; the overlays and the button's
// collider are written into that script.
void FlappyOverlays::Build(GameObject& camera, FlappyScript& bird) {
  ScoreDigits(camera);
  bird.IntroGUI = &IntroOverlay(camera);
  bird.GetReadySprite = FlappyLettering::GetReady();
  bird.DeathGUI = &DeathOverlay(camera, bird);
}

}  // namespace Games::Flappy
