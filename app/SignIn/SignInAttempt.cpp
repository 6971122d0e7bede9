/*
 * Keeps one sign-in running at a time with a flag and a counter. Begin raises both and hands out a
 * Ticket carrying the new count, and End frees the buttons only for the Ticket that still runs.
 */
#include "app/SignIn/SignInAttempt.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace SignIn {

namespace {

constexpr float kBusyAlpha = 0.5f;

}  // namespace

bool SignInAttempt::Ticket::Runs() const {
  // The count tells attempts apart: if ticket 1 has ended and ticket 2 is running, a late callback
  // with ticket 1 finds running_ true but 2 is not 1, so it cannot end the newer attempt.
  return attempt_ && attempt_->running_ && attempt_->generation_ == generation_;
}

void SignInAttempt::Ticket::End() const {
  if (!Runs()) return;
  attempt_->running_ = false;
  attempt_->ShowBusy(false);
}

std::optional<SignInAttempt::Ticket> SignInAttempt::Begin(
    const engine::Ref<SignInAttempt>& attempt) {
  if (!attempt || attempt->running_) return std::nullopt;
  attempt->running_ = true;
  attempt->ShowBusy(true);
  return Ticket(attempt, ++attempt->generation_);
}

void SignInAttempt::ShowBusy(bool busy) {
  if (providerButtons) {
    providerButtons->SetInteractable(!busy);
    providerButtons->SetAlpha(busy ? kBusyAlpha : 1);
  }
  if (busyLine) busyLine->SetActive(busy);
}

}  // namespace SignIn
