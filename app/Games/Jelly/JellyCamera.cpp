/*
 * Builds the main camera in its side view and gives it three clips made in code: a zoom punch and
 * a swing to each view. The swings move the transform while the punch changes the field of view.
 * Swinging lets callers hold back a punch while a swing is under way.
 */
#include "app/Games/Jelly/JellyCamera.h"

#include <memory>
#include <string>

#include "app/Games/Jelly/JellyTags.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

using engine::Vector3;

constexpr float kFieldOfView = 60;
constexpr float kSwingSeconds = 0.6f;

struct View {
  Vector3 position;
  Vector3 lookAt;

  // Angles in (-180, 180], so that two views blend the short way round.
  Vector3 Angles() const {
    Vector3 angles = engine::Quaternion::LookRotation(lookAt - position).EulerAngles();
    for (float* angle : {&angles.x, &angles.y, &angles.z}) {
      // An angle of 350 becomes -10, so a blend to 0 turns 10 degrees instead of 350.
      if (*angle > 180) *angle -= 360;
    }
    return angles;
  }
};

const View kSide{{-5.5f, 4.4f, -6}, {0.9f, 0.8f, 3}};
const View kMiddle{{0, 4.6f, -6}, {0, 0.6f, 6}};

// Position and angles share one duration, so both arrive together after 0.6 seconds.
std::shared_ptr<engine::AnimationClip> Swing(std::string_view name, const View& from,
                                             const View& to) {
  auto clip = std::make_shared<engine::AnimationClip>(std::string(name));
  clip->Animate(engine::TransformProperty::LocalPosition,
                engine::VectorCurve{{0, from.position}, {kSwingSeconds, to.position}});
  clip->Animate(engine::TransformProperty::LocalEulerAngles,
                engine::VectorCurve{{0, from.Angles()}, {kSwingSeconds, to.Angles()}});
  return clip;
}

// Narrows the view from 60 to 56 degrees within 0.08 seconds and is back at 60 after 0.3. Starting
// from the fixed value keeps repeated punches from adding up.
std::shared_ptr<engine::AnimationClip> Punch() {
  auto clip = std::make_shared<engine::AnimationClip>("Punch");
  clip->Animate(
      [](engine::GameObject& object, float degrees) {
        if (auto* camera = object.GetComponent<engine::Camera>()) camera->SetFieldOfView(degrees);
      },
      engine::AnimationCurve{{0, kFieldOfView}, {0.08f, kFieldOfView - 4}, {0.3f, kFieldOfView}});
  return clip;
}

}  // namespace

engine::Animation& JellyCamera::Build() {
  engine::GameObject& object = *engine::GameObject::Create("Main Camera");
  object.SetTag(std::string(JellyTags::kMainCamera));
  object.GetTransform().SetLocalPosition(kSide.position);
  object.GetTransform().SetLocalEulerAngles(kSide.Angles());
  auto* camera = object.AddComponent<engine::Camera>();
  camera->SetFieldOfView(kFieldOfView);
  camera->SetBackgroundColor(engine::Color::FromBytes(150, 200, 245));
  auto* animation = object.AddComponent<engine::Animation>();
  // Otherwise the default clip could run before anything has been scored.
  animation->SetPlayAutomatically(false);
  animation->AddClip(Punch());
  // Each swing is named after the view it ends in and starts from the other one.
  animation->AddClip(Swing(kSideView, kMiddle, kSide));
  animation->AddClip(Swing(kMiddleView, kSide, kMiddle));
  return *animation;
}

bool JellyCamera::Swinging(const engine::Animation& camera) {
  return camera.IsPlaying(kSideView) || camera.IsPlaying(kMiddleView);
}

}  // namespace Games::Jelly
