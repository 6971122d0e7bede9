/*
 * Plays Google sign-in from one stored outcome. The scripting methods replace that outcome whole,
 * and both kinds of sign-in journal their own name and then share Answer, which queues the result.
 */
#include "services/google/HeadlessGoogleSignIn.h"

namespace services {

namespace {

std::string YesNo(bool flag) {
  return flag ? "yes" : "no";
}

}  // namespace

void HeadlessGoogleSignIn::SucceedWith(GoogleAccount account) {
  // The fields left out take their defaults, so an error from an earlier FailSignIn does not
  // linger in a success.
  outcome_ = {GoogleSignInStatus::Success, std::move(account)};
}

void HeadlessGoogleSignIn::CancelSignIn() {
  outcome_ = {GoogleSignInStatus::Cancelled};
}

void HeadlessGoogleSignIn::FailSignIn(int errorCode, std::string message) {
  // The empty braces clear the account, so a failure carries none from an earlier success.
  outcome_ = {GoogleSignInStatus::Failed, {}, errorCode, std::move(message)};
}

void HeadlessGoogleSignIn::Configure(const GoogleSignInConfiguration& configuration) {
  Note("Configure", {configuration.webClientId, "email=" + YesNo(configuration.requestEmail),
                     "idToken=" + YesNo(configuration.requestIdToken),
                     "games=" + YesNo(configuration.useGameSignIn)});
}

void HeadlessGoogleSignIn::SignIn(Callback onCompleted) {
  Note("SignIn");
  Answer(std::move(onCompleted));
}

void HeadlessGoogleSignIn::SignInSilently(Callback onCompleted) {
  Note("SignInSilently");
  Answer(std::move(onCompleted));
}

void HeadlessGoogleSignIn::Answer(Callback onCompleted) {
  // Copies the outcome, so scripting the next one before delivery leaves this answer as it was.
  Later([result = outcome_, onCompleted = std::move(onCompleted)] {
    if (onCompleted) onCompleted(result);
  });
}

}  // namespace services
