#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/TweenCore.h"

namespace engine {

// Handle to a tween; copies share it. Setters return the handle so settings chain. A null
// handle (default made) ignores every call. A tween is killed when it completes.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseFunction ease);
  Tween& SetDelay(float seconds);
  // count -1: forever.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetId(int id);
  Tween& SetId(std::string id);
  // ignoreTimeScale: real time instead of game time (Unscaled always is), also per fixed step.
  Tween& SetUpdate(UpdateType type, bool ignoreTimeScale = false);
  // The tween ends without a call once the target is destroyed; kill and pause by target.
  Tween& SetTarget(Object* target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Play controls; a tween inside a sequence follows the sequence and ignores its own.
  Tween& Pause();
  Tween& Play();
  Tween& Restart();
  // Without complete, the completion steps never run.
  void Kill(bool complete = false);
  void Complete();

  bool IsActive() const { return core_ && !core_->IsKilled(); }
  bool IsPlaying() const { return core_ && core_->IsPlaying(); }
  bool IsComplete() const { return core_ && core_->IsCompleted(); }
  explicit operator bool() const { return IsActive(); }
  const std::shared_ptr<TweenCore>& Core() const { return core_; }

 private:
  bool Controllable() const { return IsActive() && !core_->IsNested(); }

  std::shared_ptr<TweenCore> core_;
};

}  // namespace engine
