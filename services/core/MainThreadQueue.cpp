/*
 * Empties the queue in one step, then runs the callbacks in posting order.
 */
#include "services/core/MainThreadQueue.h"

#include <utility>

#include "engine/core/Guard.h"

namespace services {

void MainThreadQueue::Deliver() {
  // Swapping first lets a callback Post without growing the vector being looped over.
  auto due = std::exchange(pending_, {});
  for (auto& callback : due) engine::Guard("Service callback", callback);
}

}  // namespace services
