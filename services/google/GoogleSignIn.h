#pragma once

#include <functional>
#include <string>

namespace services {

struct GoogleSignInConfiguration {
  std::string webClientId;
  bool requestEmail = false;
  bool requestIdToken = false;
  bool useGameSignIn = false;
};

struct GoogleAccount {
  std::string email;
  std::string displayName;
  std::string idToken;
  std::string imageUrl;  // empty when the account has no photo
};

enum class GoogleSignInStatus { Success, Cancelled, Failed };

struct GoogleSignInResult {
  GoogleSignInStatus status = GoogleSignInStatus::Failed;
  GoogleAccount account;  // set on success
  int errorCode = 0;      // set on failure
  std::string errorMessage;
};

// The Google sign-in plugin as the app uses it.
class GoogleSignIn {
 public:
  using Callback = std::function<void(const GoogleSignInResult&)>;

  virtual ~GoogleSignIn() = default;

  virtual void Configure(const GoogleSignInConfiguration& configuration) = 0;
  virtual void SignIn(Callback onCompleted) = 0;
  virtual void SignInSilently(Callback onCompleted) = 0;
  virtual void SignOut() = 0;
  virtual void Disconnect() = 0;
};

}  // namespace services
