/*
 * Declares a Google sign-in whose result a test chooses beforehand. The outcome persists: it
 * answers every later sign-in, silent or not, until another scripting call replaces it.
 */
#pragma once

#include "services/core/HeadlessBackend.h"
#include "services/google/GoogleSignIn.h"

namespace services {

// Every sign-in ends one frame later with the scripted outcome (cancelled until scripted).
class HeadlessGoogleSignIn final : public GoogleSignIn, private HeadlessBackend {
 public:
  HeadlessGoogleSignIn(ServiceJournal& journal, MainThreadQueue& queue)
      : HeadlessBackend("Google", journal, queue) {}

  // Scripting.
  void SucceedWith(GoogleAccount account);
  void CancelSignIn();
  void FailSignIn(int errorCode, std::string message);

  void Configure(const GoogleSignInConfiguration& configuration) override;
  void SignIn(Callback onCompleted) override;
  void SignInSilently(Callback onCompleted) override;
  // Signing out or disconnecting is only journaled; the scripted outcome stays for the next
  // sign-in.
  void SignOut() override { Note("SignOut"); }
  void Disconnect() override { Note("Disconnect"); }

 private:
  void Answer(Callback onCompleted);

  // Set explicitly, since a default-constructed result would have the status Failed.
  GoogleSignInResult outcome_{GoogleSignInStatus::Cancelled};
};

}  // namespace services
