#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/routines/Awaitable.h"

namespace engine {

class Scene;

// An asynchronous scene load: progress reaches 0.9 once the scene is ready and 1 when it has
// been activated. A routine can co_await it. A load that cannot happen ends at once as failed.
class SceneLoadOperation final : public AwaitableOperation {
 public:
  bool IsDone() const override { return done_; }
  bool Failed() const { return failed_; }
  float Progress() const { return progress_; }
  bool AllowSceneActivation() const { return allowSceneActivation_; }
  void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  Scene* Result() const { return result_.Get(); }

  Event<SceneLoadOperation&> Completed;

 private:
  friend class SceneLoader;
  bool done_ = false;
  bool failed_ = false;
  float progress_ = 0;
  bool allowSceneActivation_ = true;
  int priority_ = 0;
  Ref<Scene> result_;
};

}  // namespace engine
