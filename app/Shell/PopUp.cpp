/*
 * Takes the page address from the prefs and answers "openweb" by opening its first argument as a
 * further page; empty text, other commands and a missing address are ignored.
 */
#include "app/Shell/PopUp.h"

#include "app/Shell/BridgeMessage.h"
#include "app/Shell/PrefKeys.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

namespace Shell {

std::string PopUp::Address() const {
  return engine::Prefs::GetString(Keys::kWebLoadUrl);
}

void PopUp::OnCommand(const std::string& message) {
  if (message.empty()) return;
  const BridgeMessage command(message, ',');
  if (command.Name() != "openweb" || command.FieldCount() < 2) return;
  engine::Log::Info("reload" + command.Field(1));
  Open(command.Field(1));
}

}  // namespace Shell
