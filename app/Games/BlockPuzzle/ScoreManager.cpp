#include "app/Games/BlockPuzzle/ScoreManager.h"

#include <fmt/format.h>

#include <cstdlib>

#include "app/Games/BlockPuzzle/GameController.h"
#include "app/Shell/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/routines/Waits.h"

namespace Games::BlockPuzzle {

namespace {

constexpr const char* kCountUpRoutine = "CountUp";

void Write(const engine::Ref<engine::Text>& text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

std::string ScoreManager::BestScoreKey() {
  return "BestScore_" + std::string(GameModeName(GameController::gameMode));
}

std::string ScoreManager::FormatScore(int score) {
  if (score == 0) return "";
  const std::string digits = std::to_string(std::abs(static_cast<long long>(score)));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return score < 0 ? "-" + grouped : grouped;
}

void ScoreManager::Start() {
  Write(txtScore, std::to_string(Score));
  Write(txtBestScore, std::to_string(engine::Prefs::GetInt(BestScoreKey(), Score)));
}

void ScoreManager::AddScore(int scoreToAdd, bool doAnimate) {
  const int last = Score;
  Score += scoreToAdd;
  // A newer count-up takes over from one still running, which would write older values.
  StopRoutine(kCountUpRoutine);
  StartRoutine(CountUp(last, Score), kCountUpRoutine);
  if (!doAnimate || !scoreAnimator) return;
  const engine::Vector2 pointer = engine::Input::MousePosition();
  scoreAnimator->GetTransform().SetPosition({pointer.x, pointer.y, 0});
  // Formatted, not "+" + std::to_string(...): GCC 12 at -O3 reports a false -Wrestrict on
  // that concatenation (GCC bug 105329), which stops the warnings-as-errors release build.
  Write(txtAnimatedText, fmt::format("+{}", scoreToAdd));
  scoreAnimator->SetActive(true);
}

// Nine steps, one a frame, then the new score on the frame after.
engine::Routine ScoreManager::CountUp(int from, int to) {
  const int step = (to - from) / kCountUpSteps;
  for (int i = 1; i < kCountUpSteps; ++i) {
    co_await engine::WaitForEndOfFrame{};
    from += step;
    Write(txtScore, FormatScore(from));
  }
  co_await engine::WaitForEndOfFrame{};
  Write(txtScore, FormatScore(to));
  co_await engine::WaitForSeconds{kAnimatedSeconds};
  if (scoreAnimator) scoreAnimator->SetActive(false);
}

void ScoreManager::OnDisable() {
  engine::Prefs::SetInt(Shell::Keys::kUpdatedScore, Score);
  engine::Prefs::Save();
  engine::Log::Info("updatedScore{}", Score);
}

}  // namespace Games::BlockPuzzle
