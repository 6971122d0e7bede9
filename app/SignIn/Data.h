#pragma once

#include <string>

namespace SignIn {

// The picture details of a Facebook profile.
struct Data {
  int height = 0;
  bool is_silhouette = false;
  std::string url;
  int width = 0;
};

}  // namespace SignIn
