#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "server/GameCatalogue.h"

namespace server {

// A portal control: its label and the bridge message it posts when pressed.
struct BridgeControl {
  std::string id;
  std::string label;
  std::string message;
};

// Joins a command and its fields with "~". A command without fields still gets one "~",
// because the app takes a message without any "~" for a status text, not a command.
std::string BridgeMessage(std::initializer_list<std::string_view> parts);

BridgeControl PlayControl(const Match& match);

// One control for each other command the app's bridge understands.
std::vector<BridgeControl> ServiceControls(std::string_view baseUrl);

}  // namespace server
