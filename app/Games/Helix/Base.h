/*
 * Holds the tower's scene wiring together with its running state. Templates and layer counts come
 * in four matching bands, which CreateLevel stacks in order of difficulty. StartBallObjects and
 * EndBallObjects are both indexed by the stored skin, so they must keep the same order.
 */
#pragma once

#include <vector>

#include "app/Games/Helix/BaseSceneManager.h"
#include "engine/math/Vector2.h"

namespace Games::Helix {

// The tower: builds the level's layers, turns under the player's drag with a fling, inserts the
// revive layer, and sets gravity and the frame rate.
class Base : public BaseSceneManager<Base> {
 public:
  // Kept across the scene reloads of one app run.
  static int& currentLevel();
  static bool& IsGameInit();

  // From the top down; Revive inserts into it, which shifts the later indices.
  std::vector<engine::Ref<engine::GameObject>> platforms;
  std::vector<const engine::ObjectTemplate*> beginModels;
  std::vector<const engine::ObjectTemplate*> easyModels;
  std::vector<const engine::ObjectTemplate*> midModels;
  std::vector<const engine::ObjectTemplate*> hardModels;
  const engine::ObjectTemplate* finish = nullptr;
  // The four count lists are indexed by level.
  std::vector<int> beginCountConfig;
  std::vector<int> easyCountConfig;
  std::vector<int> midCountConfig;
  std::vector<int> hardCountConfig;
  engine::Ref<engine::GameObject> mainBranch;
  const engine::ObjectTemplate* reviveBlock = nullptr;
  float maxRotateSpeed = 60;
  // Degrees for a drag across the full screen width.
  float rotateSpeed = 400;
  float minSwipeDistX = 0.002f;
  float constructAngle = -20;
  // Height of the next layer, going down from 0.
  float currentYOffset = 0;
  float currentAngle = 0;
  // Degrees per second, left over from a fling.
  float currentAngleSpeed = 0;
  // Degrees turned in each of the last drag frames, at most four.
  std::vector<float> speedHistory;
  engine::Vector2 startPosition;
  // Counts neither the finish nor revive layers.
  int allPlatformNum = 0;

  std::vector<engine::Ref<engine::GameObject>> StartBallObjects;
  std::vector<const engine::ObjectTemplate*> EndBallObjects;
  const engine::ObjectTemplate* Ball = nullptr;
  engine::Ref<engine::GameObject> mainCamera;
  engine::Ref<engine::GameObject> positionConstraint;
  engine::Ref<engine::GameObject> FailParticle;
  engine::Ref<engine::GameObject> restartMenu;
  engine::Ref<engine::GameObject> RestartBtn;
  engine::Ref<engine::GameObject> ResumeGameBtn;

  void CreateLevel();
  void UpdateInput();
  void Revive(int index);
  void Pause();
  void GetBallType();

  void Awake() override;
  void Update() override;

 private:
  void AddLayer(const engine::ObjectTemplate* model);
  void PlaceMainBranch();
};

}  // namespace Games::Helix
