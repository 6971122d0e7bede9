/*
 * Builds a clip out of tracks, each a path and a function that evaluates a curve and writes the
 * result. Both Animate forms wrap their curve in such a function and hand it to Add. Sample runs
 * the tracks in the order they were added, so of two that write the same transform property the
 * later one wins.
 */
#include "engine/animation/AnimationClip.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

void Write(Transform& transform, TransformProperty property, Vector3 value) {
  switch (property) {
    case TransformProperty::LocalPosition:
      transform.SetLocalPosition(value);
      return;
    case TransformProperty::LocalEulerAngles:
      transform.SetLocalEulerAngles(value);
      return;
    case TransformProperty::LocalScale:
      transform.SetLocalScale(value);
      return;
  }
}

}  // namespace

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)), wrapMode_(wrapMode) {}

AnimationClip& AnimationClip::Animate(TransformProperty property, VectorCurve curve,
                                      std::string path) {
  // Read before the curve is moved into the track's function.
  const float length = curve.Length();
  Add({std::move(path),
       [property, curve = std::move(curve)](GameObject& object, float time) {
         Write(object.GetTransform(), property, curve.Evaluate(time));
       }},
      length);
  return *this;
}

AnimationClip& AnimationClip::Animate(FloatSetter setter, AnimationCurve curve, std::string path) {
  // Refused here, since an empty std::function would throw only when called, in Sample.
  if (!setter) throw std::invalid_argument("AnimationClip::Animate: the setter is empty");
  const float length = curve.Length();
  Add({std::move(path),
       [setter = std::move(setter), curve = std::move(curve)](GameObject& object, float time) {
         setter(object, curve.Evaluate(time));
       }},
      length);
  return *this;
}

void AnimationClip::Add(Track track, float length) {
  tracks_.push_back(std::move(track));
  // The longest curve sets the clip's length: curves of 0.5 and 2 seconds give 2.
  length_ = std::max(length_, length);
}

void AnimationClip::Sample(GameObject& root, float time) const {
  // Paths are looked up anew on every call, so no pointer to a child is kept that could outlive
  // it.
  for (const Track& track : tracks_) {
    if (track.path.empty()) {
      track.write(root, time);
    } else if (Transform* target = root.GetTransform().Find(track.path)) {
      track.write(target->GetGameObject(), time);
    }
  }
}

}  // namespace engine
