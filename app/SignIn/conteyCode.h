#pragma once

#include <string>

namespace SignIn {

// One country of the platform's list.
struct conteyCode {
  std::string id;
  std::string country;    // display name
  std::string code;       // shown beside the name
  std::string countCode;  // stored under "countCode", sent as "country" at sign-in
  std::string flag;       // address of the flag image
};

}  // namespace SignIn
