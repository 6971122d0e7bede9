#pragma once

#include "services/settings/Settings.h"

namespace Shell {

// The app's start on the current engine (with its Services): keeps the settings, mounts the
// built-in resources and templates, seals "token" at rest, registers the scenes, creates the
// engagement set-up that lives for the whole run and loads the entry scene (build index 0).
// The hosts in settings must be filled: the caller starts the embedded platform server when
// they are empty.
class App {
 public:
  static void Start(const services::Settings& settings);
};

}  // namespace Shell
