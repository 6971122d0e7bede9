#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace Shell {

// Short messages over the screen, built from the template "Message".
class SSTools {
 public:
  enum class Position { top, bottom };
  enum class Time { threeSecond, twoSecond, oneSecond };

  static constexpr const char* kTemplate = "Message";
  static constexpr float kEdgeDistance = 100;

  // The toast, or null when the template is not registered.
  static engine::GameObject* ShowMessage(const std::string& message, Position position, Time time);
  static float Seconds(Time time);
};

}  // namespace Shell
