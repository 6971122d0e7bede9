#pragma once

#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenSettings.h"

namespace engine {

// The shared state of one tween: its timing, loops, callbacks and the flags of its run. The
// timeline is delay, then the loops one after another; subclasses render a point of a loop.
class TweenCore {
 public:
  using Callback = std::function<void()>;

  explicit TweenCore(float duration);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  Ease ease = Ease::OutQuad;
  EaseFunction customEase;
  float delay = 0;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;  // with UpdateType::Fixed: real time per fixed step
  TweenId id;
  Callback onStart, onUpdate, onComplete;

  void SetTarget(Object* object);
  bool TargetDestroyed() const { return hasTarget_ && !target_; }
  bool TargetIs(const Object* object) const { return hasTarget_ && target_.Get() == object; }

  float Duration() const { return duration_; }
  bool Infinite() const { return loops < 0; }
  // Delay plus every loop; a sequence plays an endless child once.
  float FullDuration() const;

  // Top-level play: advances by delta unless paused.
  void Advance(float delta);
  // Renders the timeline at elapsed seconds, firing start, update and completion as they fall
  // due. outerIncrements: passes of an incremental parent already behind this run.
  void Goto(double elapsed, int outerIncrements = 0);
  // Shows the start of the timeline again without callbacks (only once it has begun).
  virtual void Rewind(int outerIncrements);
  // Forgets that this run started and completed, so its callbacks fire again.
  virtual void ResetRun();
  // Drops callbacks and accessors once the tween is gone, so handles they hold cannot keep it
  // alive in a cycle.
  virtual void Release();

  void Kill() { killed_ = true; }
  // Jumps to the end (the end of the current loop when endless) and completes.
  void Complete();
  void Restart();

  bool HasBegun() const { return begun_; }
  bool IsKilled() const { return killed_; }
  bool IsCompleted() const { return completed_; }
  bool IsPlaying() const { return playing_ && !killed_; }
  void SetPlaying(bool playing) { playing_ = playing; }
  // Owned by a sequence, which drives it; its own play controls no longer apply.
  bool IsNested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  // Tweens first move in the frame after the one that made them.
  int CreatedFrame() const { return createdFrame_; }

 protected:
  // Captures start values, once, when the tween first leaves its delay.
  virtual void Begin() {}
  // Renders eased progress of loop `loop`.
  virtual void Render(float eased, int loop, int outerIncrements) = 0;
  float Eased(float t) const;
  // How many whole passes lie behind loop `loop` for an incremental value.
  int Increments(int loop, int outerIncrements) const;
  bool Backward(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

  float duration_;

 private:
  bool Fire(const Callback& callback);

  Ref<Object> target_;
  bool hasTarget_ = false;
  double elapsed_ = 0;
  int createdFrame_;
  bool playing_ = true;
  bool nested_ = false;
  bool begun_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
};

}  // namespace engine
