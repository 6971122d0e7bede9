/*
 * Splits what lasts from what does not: the score is a plain member that starts at zero with each
 * instance, while tokens are read from the preferences on each change.
 */
#pragma once

#include "engine/animation/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace Games::Jelly {

class JAudioManager;
class JGameManager;

// The run's score and the persistent token purse, with their labels.
class JScoreManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> scoreText;
  engine::Ref<engine::Text> tokenText;
  engine::Ref<engine::Animation> scoreTextAnim;
  engine::Ref<engine::Animation> tokenTextAnim;
  engine::Ref<engine::Animation> cameraAnim;
  int score = 0;

  void IncrementScore();
  void IncrementToken();
  void IncrementToken(int n);
  void DecrementToken(int n);

  void Start() override;

 private:
  bool GameIsOver() const;
  void ShowTokens(int tokens);
  static void Play(const engine::Ref<engine::Animation>& animation);

  // Without a game found in Start, GameIsOver is false and counting goes on.
  engine::Ref<JGameManager> game_;
  engine::Ref<JAudioManager> audio_;
};

}  // namespace Games::Jelly
