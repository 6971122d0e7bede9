#pragma once

#include <functional>
#include <optional>
#include <string>

namespace services {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableMissing,
  UnavailableOther
};

// The status as the service names it: "available", "unavailable disabled", ...
std::string DependencyStatusName(DependencyStatus status);

struct GoogleCredential {
  std::string idToken;
};

struct AuthError {
  // False for a failure that did not come from the authentication service itself.
  bool fromAuthService = true;
  int code = 0;
  std::string message;
};

struct AuthResult {
  std::optional<AuthError> error;  // none on success
};

// The authentication service client as the app uses it.
class AuthService {
 public:
  using DependencyCallback = std::function<void(DependencyStatus)>;
  using SignInCallback = std::function<void(const AuthResult&)>;

  virtual ~AuthService() = default;

  virtual void CheckAndFixDependencies(DependencyCallback onChecked) = 0;
  virtual void SignInWithCredential(const GoogleCredential& credential,
                                    SignInCallback onCompleted) = 0;
};

}  // namespace services
