#pragma once

namespace engine {

// Anything a routine can wait for that finishes on its own: scene loads, web requests.
// Routines poll IsDone once a frame, after Update.
class AwaitableOperation {
 public:
  virtual ~AwaitableOperation() = default;
  virtual bool IsDone() const = 0;
};

}  // namespace engine
