/*
 * Drives frames from a custom GLib source on the default main context. The source has no prepare
 * or check step: its ready time alone wakes the loop, and OnDeadline moves that time on before
 * running the frame.
 */
#include "desktop/FrameTicker.h"

#include <gdk/gdk.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace desktop {

namespace {

gboolean Dispatch(GSource*, GSourceFunc callback, gpointer data) {
  return callback(data);
}

GSourceFuncs kDeadlineSource = {nullptr, nullptr, Dispatch, nullptr, nullptr, nullptr};

}  // namespace

FrameTicker::FrameTicker(double framesPerSecond, std::function<void()> onFrame)
    : source_(g_source_new(&kDeadlineSource, sizeof(GSource))), onFrame_(std::move(onFrame)) {
  SetRate(framesPerSecond);
  deadline_ = g_get_monotonic_time() + periodMicros_;
  g_source_set_ready_time(source_, deadline_);
  // A larger number is a lower priority in GLib, so this runs after redraws that are due.
  g_source_set_priority(source_, GDK_PRIORITY_REDRAW + 10);
  g_source_set_callback(source_, OnDeadline, this, nullptr);
  g_source_attach(source_, nullptr);
}

FrameTicker::~FrameTicker() {
  g_source_destroy(source_);
  g_source_unref(source_);
}

void FrameTicker::SetRate(double framesPerSecond) {
  // Written as a negation so that NaN is refused too.
  if (!(framesPerSecond > 0)) return;
  // 60 frames per second gives 16667 microseconds. A deadline already set stays; the new period
  // counts from the next one.
  periodMicros_ = std::max<gint64>(1, std::llround(1e6 / framesPerSecond));
}

gboolean FrameTicker::OnDeadline(gpointer self) {
  auto* ticker = static_cast<FrameTicker*>(self);
  // With a deadline of 100000 and a period of 16667, a call at 105000 sets 116667, keeping the
  // rhythm; a call at 150000 sets 150000, so one frame is due at once and the missed ones are
  // dropped.
  ticker->deadline_ = std::max(ticker->deadline_ + ticker->periodMicros_, g_get_monotonic_time());
  g_source_set_ready_time(ticker->source_, ticker->deadline_);
  try {
    // An exception must not unwind through GLib's C main loop; after a logged failure the ticking
    // goes on.
    ticker->onFrame_();
  } catch (const std::exception& error) {
    engine::Log::Error("Frame failed: {}", error.what());
  }
  return G_SOURCE_CONTINUE;
}

}  // namespace desktop
