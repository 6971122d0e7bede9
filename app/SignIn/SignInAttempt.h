#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/scene/Behaviour.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace SignIn {

// One sign-in at a time on the sign-in screen: from a provider button's tap until that attempt
// has failed (its toast shown) or succeeded (the portal loading), both provider buttons are busy
// and not interactable, and a tap on either does nothing. Whatever arrives for an attempt that is
// over, or whose screen has gone, is ignored.
class SignInAttempt : public engine::Behaviour {
 public:
  // An attempt as a provider carries it through its callbacks.
  class Ticket {
   public:
    Ticket(engine::Ref<SignInAttempt> attempt, std::uint64_t generation)
        : attempt_(std::move(attempt)), generation_(generation) {}
    // Still the running attempt of a live screen.
    bool Runs() const;
    // The attempt has failed (its toast shown) or succeeded (the portal loading).
    void End() const;

   private:
    engine::Ref<SignInAttempt> attempt_;
    std::uint64_t generation_;
  };

  engine::Ref<engine::CanvasGroup> providerButtons;  // the group holding both provider buttons
  engine::Ref<engine::GameObject> busyLine;          // shown while an attempt runs

  // A new attempt on the screen, or none while one runs there or when there is no screen.
  static std::optional<Ticket> Begin(const engine::Ref<SignInAttempt>& attempt);

 private:
  void ShowBusy(bool busy);

  std::uint64_t generation_ = 0;
  bool running_ = false;
};

}  // namespace SignIn
