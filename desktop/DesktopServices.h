#pragma once

#include <optional>

#include "desktop/AccountDialog.h"
#include "desktop/DesktopWindow.h"

namespace desktop {

// Swaps the current engine's services for their desktop forms where a desktop has them: web
// views in the window, the system browser, the clipboard for shares, and the sign-in dialogs.
void UseDesktopServices(DesktopWindow& window, const std::optional<Account>& development);

}  // namespace desktop
