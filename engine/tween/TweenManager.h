#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// The running tweens of one engine, advanced after the frame's routines (game and real time)
// and in every fixed step (fixed-step tweens). Made on first use, freed with the engine.
class TweenManager {
 public:
  static TweenManager& Current();
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Add(std::shared_ptr<TweenCore> tween);
  void UpdateFrame();
  void UpdateFixedStep();

  // Each live top-level tween for which select holds; returns how many there were.
  int ForEach(const std::function<bool(const TweenCore&)>& select,
              const std::function<void(TweenCore&)>& action);
  int ActiveCount() const;

 private:
  std::array<int, 2> systems_;
  void Update(bool fixedStep);
  static float DeltaOf(const TweenCore& tween);

  std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace engine
