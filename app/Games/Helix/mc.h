/*
 * Declares the ball of the Helix game, whose per-frame update, physics callbacks and routines
 * share the run state held here. The layer index, the last piece touched and the streak link
 * falling, landing and scoring, while setUpvelocity passes a bounce from a collision to the next
 * physics step. Break-ups, pop-ups and endings are routines, so they go on across frames while the
 * callbacks keep running.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Games/Helix/BaseSceneManager.h"
#include "app/Games/Helix/GameType.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Games::Helix {

// The ball: the run's score and streak, the layers it passes, what it does on touching a piece,
// the finish or a "Fail" piece, and how the run ends and hands its score back.
class mc : public BaseSceneManager<mc> {
 public:
  // Kept across the scene reloads of one app run.
  static int& score();

  // The Start methods for the cohorts pick from this by position, so the order matters.
  std::array<std::string, 4> versionNames = {"Base", "WorldBuilder", "ShorterLevels", "Animations"};
  GameType gameId = GAME_NORMAL;
  // Cleared by a win or a failure; while it is false a "Fail" piece cannot start another failure.
  // Revive sets it again.
  bool isActive = true;
  bool isGameStarted = false;
  bool setUpvelocity = false;
  // Index of the next layer to pass; it can go beyond the last layer.
  int currentPlayformId = 0;
  // The piece last landed on, which tells a repeat landing from a first one. Passing a layer
  // clears it.
  engine::Ref<engine::GameObject> currentPlatform;
  // The points the next untouched layer will pay; above the smash threshold a landing breaks the
  // layer.
  int scoreInRow = 1;
  int sessionsCount = 0;

  // Both the number of objects bought and the index of the next one in currencyList and objects,
  // so those two lists must keep the same order.
  int currentObjectLevel = 0;
  int currency = 0;
  std::vector<int> currencyList;
  std::vector<engine::Ref<engine::GameObject>> objects;
  engine::Ref<engine::GameObject> AnimatedButton;
  engine::Ref<engine::Text> levelUpText;

  float startDrag = 0;
  float finalDrag = 0;
  engine::Vector3 vector3Scale = engine::Vector3::One();
  std::vector<const engine::ObjectTemplate*> decal;
  std::shared_ptr<engine::Material> mcMat;
  const engine::ObjectTemplate* plusPopUp = nullptr;
  const engine::ObjectTemplate* awesomePopUp = nullptr;
  engine::Ref<engine::GameObject> canvas;

  engine::Ref<engine::AudioSource> passAudio;
  engine::Ref<engine::AudioSource> splashAudio;
  engine::Ref<engine::AudioSource> deathAudio;
  engine::Ref<engine::ParticleSystem> psSplash;
  engine::Ref<engine::ParticleSystem> psExtraSplash;
  engine::Ref<engine::GameObject> FailParticle;
  engine::Ref<engine::GameObject> restartMenu;
  engine::Ref<engine::GameObject> resumeMenu;
  engine::Ref<engine::GameObject> winMenu;

  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> best;
  engine::Ref<engine::Text> newRecord;
  engine::Ref<engine::Text> restartPercentage;
  engine::Ref<engine::Text> levelFrom;
  engine::Ref<engine::Text> levelTo;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Image> progression;

  void Restart();
  void Resume();
  void Revive();
  void exitButton();
  void ReportScore(float finalScore);
  void LevelUp();
  void AddMoney(int money);
  void UpdateObjects();
  void StartBase();
  void StartWorld();
  void StartShort();
  void StartAnimations();
  void Win();
  // The argument is not used: the layer broken is the one at currentPlayformId.
  void ForceDestroy(engine::GameObject* piece);
  void LoadScene();

  // How far down the tower the ball has come: the next layer's index over the last index.
  float Progress() const;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine Fail();
  engine::Routine NextLevel();
  // Takes a Ref, because the layer may be destroyed during the second this runs.
  engine::Routine BreakUp(engine::Ref<engine::GameObject> layer);
  engine::Routine ShowPoints(int points);
  engine::Routine RestartRoutine();

  void PassLayers();
  void Bounce(bool spin);
  void SwitchCohort(const std::string& cohort);
  int LayerCount() const;
  engine::GameObject* Layer(int index) const;
  engine::Rigidbody* Body() const;

  // The score pop-ups still rising.
  engine::Ref<engine::GameObject> shownPoints_;
  engine::Ref<engine::GameObject> shownAwesome_;
};

}  // namespace Games::Helix
