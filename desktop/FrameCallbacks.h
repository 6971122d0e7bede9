#pragma once

#include <functional>

#include "services/core/MainThreadQueue.h"

namespace desktop {

// Hands what GTK reports between frames to the next engine frame, after input, as the headless
// backends deliver theirs: app code never runs inside a GTK signal or inside the call that
// caused it. One per engine.
class FrameCallbacks {
 public:
  static FrameCallbacks& Current();

  FrameCallbacks();
  ~FrameCallbacks();
  FrameCallbacks(const FrameCallbacks&) = delete;
  FrameCallbacks& operator=(const FrameCallbacks&) = delete;

  void Post(std::function<void()> callback) { queue_.Post(std::move(callback)); }

 private:
  services::MainThreadQueue queue_;
  int deliverySystem_;
};

}  // namespace desktop
