#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/SignIn/Picture.h"

namespace SignIn {

// The Facebook profile, as the Graph API answers the profile query.
struct Application {
  static constexpr std::string_view kGraphHost = "https://graph.facebook.com";

  std::string id;
  std::string name;
  std::string email;
  Picture picture;

  // The profile read by field name (missing fields stay empty); nothing when it is not one.
  static std::optional<Application> Read(std::string_view rawResult);
  // The Graph API address of the profile picture at height 961: what the platform stores.
  std::string PictureAddress() const;
};

}  // namespace SignIn
