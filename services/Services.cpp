/*
 * Ties the services to the engine's lifetime: the constructor points each slot at its headless
 * backend and registers a per-frame delivery of queued callbacks.
 */
#include "services/Services.h"

#include "engine/app/Engine.h"

namespace services {

Services& Services::Current() {
  return engine::Engine::Current().Subsystem<Services>();
}

Services::Services()
    : headless_(journal_, queue_),
      slots_(&headless_.webViews, &headless_.facebook, &headless_.google, &headless_.auth,
             &headless_.analytics, &headless_.attribution, &headless_.engagement, &headless_.push,
             &headless_.links, &headless_.share, &headless_.android, &headless_.browser) {
  deliverySystem_ = engine::Engine::Current().AddSystem(engine::FramePhase::AfterInput,
                                                        [this] { queue_.Deliver(); });
}

Services::~Services() {
  // The registered system captures this, so it must not outlive the object.
  engine::Engine::Current().RemoveSystem(deliverySystem_);
}

}  // namespace services
