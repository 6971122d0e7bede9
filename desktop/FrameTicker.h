#pragma once

#include <glib.h>

#include <functional>

namespace desktop {

// Calls onFrame once per frame period from the GLib main loop: a source whose ready time is the
// next frame deadline, so the loop can block in between. It yields to input and to GTK's redraw,
// and a late frame moves the deadlines on instead of bursting to catch up.
class FrameTicker {
 public:
  FrameTicker(double framesPerSecond, std::function<void()> onFrame);
  ~FrameTicker();
  FrameTicker(const FrameTicker&) = delete;
  FrameTicker& operator=(const FrameTicker&) = delete;

  // A rate that is not above 0 leaves the period as it was (60 Hz at first).
  void SetRate(double framesPerSecond);

 private:
  static gboolean OnDeadline(gpointer self);

  GSource* source_;
  std::function<void()> onFrame_;
  gint64 periodMicros_ = 16667;
  gint64 deadline_ = 0;
};

}  // namespace desktop
