/*
 * Journals each authentication request at once and queues its scripted answer, so the caller has
 * returned before its callback runs.
 */
#include "services/auth/HeadlessAuthService.h"

namespace services {

void HeadlessAuthService::CheckAndFixDependencies(DependencyCallback onChecked) {
  Note("CheckAndFixDependencies");
  // Copies the status now: scripting a new one before delivery changes later checks, not this
  // answer.
  Later([status = dependencies_, onChecked = std::move(onChecked)] {
    if (onChecked) onChecked(status);
  });
}

void HeadlessAuthService::SignInWithCredential(const GoogleCredential& credential,
                                               SignInCallback onCompleted) {
  Note("SignInWithCredential", {credential.idToken});
  Later([result = AuthResult{signInError_}, onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted(result);
  });
}

}  // namespace services
