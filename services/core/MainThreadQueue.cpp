#include "services/core/MainThreadQueue.h"

#include <utility>

namespace services {

void MainThreadQueue::Deliver() {
  auto due = std::exchange(pending_, {});
  for (auto& callback : due) callback();
}

}  // namespace services
