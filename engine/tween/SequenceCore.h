#pragma once

#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

// A timeline of tweens and callbacks placed at times; it plays them as one tween. Its own ease
// (linear unless set) warps the whole timeline.
class SequenceCore final : public TweenCore {
 public:
  SequenceCore();

  // Where the next appended item starts.
  float End() const { return end_; }
  // Where the last placed tween starts: joined tweens start there too.
  float LastStart() const { return lastStart_; }
  void Insert(float at, std::shared_ptr<TweenCore> tween);
  void InsertCallback(float at, Callback callback);
  void ExtendTo(float time);

  void Rewind(int outerIncrements) override;
  void ResetRun() override;
  void Release() override;

 private:
  struct Entry {
    float at;
    std::shared_ptr<TweenCore> tween;
    bool showsStart = false;  // rewound for the current pass, nothing to redo
  };
  struct TimedCallback {
    float at;
    Callback callback;
    int firedLoop = -1;
  };

  void ThrowIfStarted() const;
  void Render(float eased, int loop, int outerIncrements) override;
  void RenderAt(float position, int loop, int outerIncrements);
  void FireCallbacks(float position, int loop);

  std::vector<Entry> entries_;
  std::vector<TimedCallback> callbacks_;
  float end_ = 0;
  float lastStart_ = 0;
  int renderedLoop_ = 0;
};

}  // namespace engine
