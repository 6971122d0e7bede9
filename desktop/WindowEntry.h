#pragma once

#include "launch/HeadlessRoad.h"

// The window's side of the tolvane command line. Two forms link against the one entry point:
// in `tolvane-window` they run the window in the process (GTK, WebKit); in `tolvane` they hand
// the run over to `tolvane-window`, so that a headless run never loads GTK, WebKit or SDL.
namespace desktop {

struct WindowOptions {
  int frames = -1;  // until the window closes
};

// Whether there is a display for the window; false sends the run headless.
bool FindDisplay();

// The app in its window; returns the exit status: 0 when the player closed the window or the
// app quit as asked, 1, saying why, when the app gave up on its own after an error. argv is the
// command line as given, for the hand-over.
int RunWindow(char** argv, const Launch::HeadlessRoadOptions& road, const WindowOptions& window);

}  // namespace desktop
