#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Shell {

// Shares a text with a game link through an Android send intent.
class Share : public engine::Behaviour {
 public:
  static inline std::string shareText;
  static inline std::string gameLink;

  void ShareScript(const std::string& url, const std::string& text);

 private:
  static void ShareLink();
};

}  // namespace Shell
