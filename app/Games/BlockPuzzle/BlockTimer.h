#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"

namespace Games::BlockPuzzle {

// The clock of a timed run, ticking down in tenths of a second of game time; at zero the run
// is over.
class BlockTimer : public engine::Behaviour {
 public:
  static constexpr float kTick = 0.1f;

  int MaxTimeCounter = 60;
  float timeRemaining = 60;
  // Filled by the share of the time left.
  engine::Ref<engine::Image> imageProgress;

  void PauseTimer();
  void ResumeTimer();
  // Adds (or with a negative count takes) seconds, within 0 and MaxTimeCounter.
  void AddSeconds(int secondsToAdd);
  void SetTime(int timeSeconds);
  int GetRemainingTime() const;

  void Start() override;

 private:
  void ElapseTimer();
  void SetTimeSlider(float t);
};

}  // namespace Games::BlockPuzzle
