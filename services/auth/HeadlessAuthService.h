#pragma once

#include <optional>

#include "services/auth/AuthService.h"
#include "services/core/HeadlessBackend.h"

namespace services {

// Answers one frame later: dependencies as scripted (available by default), credential sign-ins
// succeed unless an error is scripted.
class HeadlessAuthService final : public AuthService, private HeadlessBackend {
 public:
  HeadlessAuthService(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Auth", journal, queue) {}

  // Scripting.
  void SetDependencyStatus(DependencyStatus status) { dependencies_ = status; }
  void SetSignInError(std::optional<AuthError> error) { signInError_ = std::move(error); }

  void CheckAndFixDependencies(DependencyCallback onChecked) override;
  void SignInWithCredential(const GoogleCredential& credential,
                            SignInCallback onCompleted) override;

 private:
  DependencyStatus dependencies_ = DependencyStatus::Available;
  std::optional<AuthError> signInError_;
};

}  // namespace services
