/*
 * Ties a callback queue to the current engine by registering a system that delivers it in the
 * AfterInput phase of a frame.
 */
#include "desktop/FrameCallbacks.h"

#include "engine/app/Engine.h"

namespace desktop {

FrameCallbacks& FrameCallbacks::Current() {
  return engine::Engine::Current().Subsystem<FrameCallbacks>();
}

FrameCallbacks::FrameCallbacks()
    : deliverySystem_(engine::Engine::Current().AddSystem(engine::FramePhase::AfterInput,
                                                          [this] { queue_.Deliver(); })) {}

FrameCallbacks::~FrameCallbacks() {
  // The system's lambda captures this object, so it is removed before queue_ is destroyed.
  engine::Engine::Current().RemoveSystem(deliverySystem_);
}

}  // namespace desktop
