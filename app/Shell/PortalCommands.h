#pragma once

#include <span>
#include <string_view>

namespace Shell {

class BridgeMessage;
class SampleWebView;

// The commands the portal page can send: name, how many fields the message must hold (the
// name included) and what the command does.
class PortalCommands {
 public:
  struct Command {
    std::string_view name;
    std::size_t fields;
    void (*run)(SampleWebView& portal, const BridgeMessage& message);
  };

  static std::span<const Command> Table();
  // Runs the command the message names; false for an unknown name or too few fields.
  static bool Execute(SampleWebView& portal, const BridgeMessage& message);
};

}  // namespace Shell
