#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/Database.h"
#include "server/LoginProfile.h"

namespace server {

struct Player {
  std::string uid;
  std::string email;
  std::string provider;
  std::string name;
};

struct SignIn {
  std::string uid;
  std::string token;
  bool created = false;  // first login of this e-mail with this provider
};

// Players, known by e-mail and provider, and the sign-in tokens issued to them.
class PlayerRegistry {
 public:
  explicit PlayerRegistry(Database& database);

  // Finds or creates the player (refreshing the profile) and issues a new token; earlier
  // tokens stay valid.
  SignIn Login(const LoginProfile& profile);

  std::optional<Player> Find(std::string_view uid);
  std::optional<std::string> TokenOwner(std::string_view token);  // the owner's uid

 private:
  Database& database_;
};

}  // namespace server
