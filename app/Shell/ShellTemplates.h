#pragma once

namespace Shell {

// The object templates the shell instantiates at run time: the toast "Message".
class ShellTemplates {
 public:
  static void Register();
};

}  // namespace Shell
