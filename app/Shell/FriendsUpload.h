#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Shell {

// Sends the player's Facebook friends to the platform.
class FriendsUpload {
 public:
  struct Form {
    std::string fbid;
    std::string friends;  // the friends' ids joined with ","
  };

  // Logs in with the friends permission, asks the Graph API and posts "/authAPI/v1/updateFriends"
  // to address when at least one friend came back.
  static void Start(const std::string& address);
  // The friends reply read as {"id", "friends": {"data": [{"name", "id"}]}}; nothing when it
  // cannot be read or lists no friend.
  static std::optional<Form> Read(std::string_view rawResult);
};

}  // namespace Shell
