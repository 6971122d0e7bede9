#pragma once

#include "engine/scene/SceneLoader.h"

namespace Shell {

// The content of the shell's own scenes: their objects, components and the fields the
// components are given.
class ShellScenes {
 public:
  static engine::SceneBuilder Portal();
  static engine::SceneBuilder GameLoader();
  static engine::SceneBuilder HandBack();
  static engine::SceneBuilder NoNet();
  static engine::SceneBuilder Logout();
  static engine::SceneBuilder Main();
};

}  // namespace Shell
