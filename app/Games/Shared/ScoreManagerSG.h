#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace Games::Shared {

// The score keeper that outlives scenes: one for the app run, with the high score kept in the
// preference store.
class ScoreManagerSG : public engine::Behaviour {
 public:
  static inline engine::Event<int> ScoreUpdated = [] {
    engine::Event<int> event;
    event.Add([](int) {});
    return event;
  }();
  static inline engine::Event<int> HighscoreUpdated = [] {
    engine::Event<int> event;
    event.Add([](int) {});
    return event;
  }();

  int Score = 0;
  int HighScore = 0;
  bool HasNewHighScore = false;

  static ScoreManagerSG* Instance() { return instance_.Get(); }

  void Reset();
  void AddScore(int amount);
  void UpdateHighScore(int newHighScore);

  void Awake() override;
  void Start() override;

 private:
  static inline engine::Ref<ScoreManagerSG> instance_;
};

}  // namespace Games::Shared
