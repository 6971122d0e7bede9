#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace Games::Flappy {

// Shows the score in up to three digit sprites, redrawn only when the score changes.
class ScoreManagerScript : public engine::Behaviour {
 public:
  // Three digits show at most this; a longer run keeps showing it.
  static constexpr int kLargestShown = 999;

  static inline int Score = 0;

  std::vector<std::shared_ptr<engine::Sprite>> numberSprites;  // index = digit
  engine::Ref<engine::SpriteRenderer> Units;
  engine::Ref<engine::SpriteRenderer> Tens;
  engine::Ref<engine::SpriteRenderer> Hundreds;
  int previousScore = -1;

  void Start() override;
  void Update() override;

 protected:
  virtual int CurrentScore() const { return Score; }

 private:
  void Show(const engine::Ref<engine::SpriteRenderer>& place, int digit) const;
};

}  // namespace Games::Flappy
