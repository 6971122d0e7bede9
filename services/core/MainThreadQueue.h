#pragma once

#include <functional>
#include <vector>

namespace services {

// Service callbacks waiting for the main thread. The registry delivers them once a frame, after
// input, so an answer never runs inside the call that asked for it.
class MainThreadQueue {
 public:
  void Post(std::function<void()> callback) { pending_.push_back(std::move(callback)); }
  // Runs what was posted before this call; callbacks posted meanwhile wait for the next one.
  void Deliver();
  bool IsEmpty() const { return pending_.empty(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace services
