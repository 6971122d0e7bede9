#pragma once

#include <gdk/gdk.h>

#include "engine/input/KeyCode.h"

namespace desktop {

// The engine key a GDK key stands for, KeyCode::None for keys the engine does not read. Letters
// in either case are one key; Escape and the Back key are both the back key.
engine::KeyCode KeyCodeOf(guint keyval);

}  // namespace desktop
