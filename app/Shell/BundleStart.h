#pragma once

#include <string_view>

#include "engine/scene/SceneLoader.h"

namespace Shell {

// A build whose shell ships as a bundle in the streaming-assets folder starts from it: a start
// scene loads the bundle, and the bundle's scene path names the sign-in scene. A bundle that
// fails to start the app is logged, and the app starts without it.
class BundleStart {
 public:
  static constexpr std::string_view kBundle = "shell.bundle";

  static engine::SceneBuilder Scene();
  // Whether the streaming-assets folder holds the shell's bundle.
  static bool Shipped();
};

}  // namespace Shell
