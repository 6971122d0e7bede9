/*
 * Compares the score with the last one drawn in each frame and, on a change, splits it into digits
 * and hides the leading places.
 */
#include "app/Games/Flappy/ScoreManagerScript.h"

#include <algorithm>

namespace Games::Flappy {

namespace {

constexpr int kDigits = 10;

void Hide(const engine::Ref<engine::SpriteRenderer>& place) {
  if (place) place->SetEnabled(false);
}

}  // namespace

void ScoreManagerScript::Start() {
  Hide(Tens);
  Hide(Hundreds);
}

void ScoreManagerScript::Update() {
  const int score = CurrentScore();
  if (score == previousScore) return;
  // previousScore is still unchanged here, so a score that comes before the sprites are wired is
  // drawn later.
  if (numberSprites.size() < kDigits || !Units || !Tens || !Hundreds) return;
  previousScore = score;
  const int shown = std::clamp(score, 0, kLargestShown);
  Show(Units, shown % 10);
  if (shown < 10) {
    Hide(Tens);
    Hide(Hundreds);
  } else if (shown < 100) {
    Show(Tens, shown / 10);
    Hide(Hundreds);
  } else {
    // For 407 this gives 0, which must still be shown between the 4 and the 7.
    Show(Tens, shown / 10 % 10);
    Show(Hundreds, shown / 100);
  }
}

void ScoreManagerScript::Show(const engine::Ref<engine::SpriteRenderer>& place, int digit) const {
  place->SetSprite(numberSprites[static_cast<std::size_t>(digit)]);
  place->SetEnabled(true);
}

}  // namespace Games::Flappy
