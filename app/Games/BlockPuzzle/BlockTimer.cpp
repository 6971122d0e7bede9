/*
 * Takes kTick off timeRemaining by a repeating call and redraws the bar after each step. Pausing
 * cancels that call and resuming schedules it again, so the time left is kept in between. When it
 * reaches zero, the board's GamePlay is told to end the run.
 */
#include "app/Games/BlockPuzzle/BlockTimer.h"

#include <algorithm>

#include "app/Games/BlockPuzzle/GamePlay.h"
#include "app/Games/Shared/StackManager.h"

namespace Games::BlockPuzzle {

void BlockTimer::Start() {
  ResumeTimer();
}

void BlockTimer::PauseTimer() {
  if (IsInvoking(&BlockTimer::ElapseTimer)) CancelInvoke(&BlockTimer::ElapseTimer);
}

void BlockTimer::ResumeTimer() {
  // A second repeating call would make the clock run twice as fast.
  if (!IsInvoking(&BlockTimer::ElapseTimer))
    InvokeRepeating(&BlockTimer::ElapseTimer, kTick, kTick);
}

void BlockTimer::ElapseTimer() {
  timeRemaining -= kTick;
  SetTimeSlider(timeRemaining);
}

void BlockTimer::SetTimeSlider(float t) {
  if (timeRemaining <= 0) {
    const engine::Ref<engine::GameObject>& board = Shared::StackManager::Instance()->gamePlayScreen;
    if (auto* gamePlay = board ? board->GetComponent<GamePlay>() : nullptr)
      gamePlay->ShowRescue(GameOverReason::TIME_OVER);
    return;
  }
  // With 45 of 60 seconds left the bar is three quarters full.
  if (imageProgress) imageProgress->SetFillAmount(t / static_cast<float>(MaxTimeCounter));
}

void BlockTimer::AddSeconds(int secondsToAdd) {
  timeRemaining = std::clamp(timeRemaining + static_cast<float>(secondsToAdd), 0.0f,
                             static_cast<float>(MaxTimeCounter));
}

void BlockTimer::SetTime(int timeSeconds) {
  timeRemaining = static_cast<float>(timeSeconds);
}

int BlockTimer::GetRemainingTime() const {
  return static_cast<int>(timeRemaining);
}

}  // namespace Games::BlockPuzzle
