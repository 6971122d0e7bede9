#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/KeyframeCurve.h"

namespace engine {

class GameObject;

enum class WrapMode { Once, Loop };
enum class TransformProperty { LocalPosition, LocalEulerAngles, LocalScale };

// Keyframed curves that move, turn, scale or fade an object and its children over time.
class AnimationClip {
 public:
  // Writes a float onto an object: a canvas group's alpha, a sprite renderer's colour.
  using FloatSetter = std::function<void(GameObject&, float)>;

  explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

  const std::string& Name() const { return name_; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode wrapMode) { wrapMode_ = wrapMode; }
  // Seconds to the last key of any curve.
  float Length() const { return length_; }

  // path names a descendant of the animated object ("Child" or "Child/Grandchild"); empty
  // means the object itself. Euler angles blend as numbers, so 0 to 360 is a full turn.
  AnimationClip& Animate(TransformProperty property, VectorCurve curve, std::string path = {});
  AnimationClip& Animate(FloatSetter setter, AnimationCurve curve, std::string path = {});

  // Writes every curve's value at time onto root and its descendants; a path that names no
  // descendant is passed over.
  void Sample(GameObject& root, float time) const;

 private:
  struct Track {
    std::string path;
    std::function<void(GameObject&, float)> write;
  };
  void Add(Track track, float length);

  std::string name_;
  WrapMode wrapMode_;
  float length_ = 0;
  std::vector<Track> tracks_;
};

}  // namespace engine
