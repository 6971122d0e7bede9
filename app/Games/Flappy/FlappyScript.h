#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace Games::Flappy {

enum class FlappyYAxisTravelState { GoingUp = 0, GoingDown = 1 };

// The bird: hovers until the first tap, then flies right, kicked up by each tap, scores in
// pipe gaps and dies on a pipe or the floor, handing the score back.
class FlappyScript : public engine::Behaviour {
 public:
  static constexpr float kLowestAngle = -90;
  static constexpr float kHighestAngle = 45;
  // How long the dead bird's scene stays before the hand-back takes over: the time the restart
  // button can still be used.
  static constexpr float kHandBackDelay = 1.0f;

  std::shared_ptr<engine::AudioClip> FlyAudioClip;
  std::shared_ptr<engine::AudioClip> DeathAudioClip;
  std::shared_ptr<engine::AudioClip> ScoredAudioClip;
  std::shared_ptr<engine::Sprite> GetReadySprite;  // the scene's; the bird itself never shows it
  float RotateUpSpeed = 1;
  float RotateDownSpeed = 1;
  engine::Ref<engine::GameObject> IntroGUI;
  engine::Ref<engine::GameObject> DeathGUI;
  engine::Ref<engine::Collider2D> restartButtonGameCollider;
  float VelocityPerJump = 3;
  float XSpeed = 1;
  FlappyYAxisTravelState flappyYAxisTravelState = FlappyYAxisTravelState::GoingUp;
  engine::Vector3 birdRotation;

  // A release of "Jump", a press of the primary mouse button, or a first finger lifted.
  static bool WasTapped();

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void MoveBirdOnXAxis();
  void BoostOnYAxis();
  void FixFlappyRotation();
  void RestartIfButtonTouched();
  void ReloadLevel();
  void FlappyDies();
  engine::Routine HandBack();
  void Play(const std::shared_ptr<engine::AudioClip>& clip);

  engine::Ref<engine::Rigidbody2D> body_;
  engine::RoutineHandle handBack_;
};

}  // namespace Games::Flappy
