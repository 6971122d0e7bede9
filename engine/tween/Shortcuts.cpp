/*
 * Builds ready-made tweens for transforms, colours and alphas out of Tweens::To, which takes a
 * getter, a setter, an end value, a duration and sometimes a custom interpolator. The transform
 * shortcuts funnel into a few helpers that differ in the property they read and write, and each
 * ends by setting the transform as target. Punches and shakes compute their whole path up front
 * and replay it as an offset from the start value. The kill, pause and play functions find tweens
 * through that target.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/OffsetPath.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Axis = float Vector3::*;

// The getters and setters keep a bare reference to the transform, so the target has to be that
// same transform: it ties the tween's life to the object they touch.
Tween Targeted(Tween tween, Object* target) {
  return tween.SetTarget(target);
}

Tween MovePosition(Transform& t, Vector3 end, float duration) {
  return Targeted(Tweens::To<Vector3>([&t] { return t.Position(); },
                                      [&t](Vector3 v) { t.SetPosition(v); }, end, duration),
                  &t);
}

Tween MoveLocal(Transform& t, Vector3 end, float duration) {
  return Targeted(Tweens::To<Vector3>([&t] { return t.LocalPosition(); },
                                      [&t](Vector3 v) { t.SetLocalPosition(v); }, end, duration),
                  &t);
}

// One axis of a vector property; the other axes keep whatever they hold at each step.
Tween MoveAxis(Transform& t, Axis axis, float end, float duration,
               Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
  // The axis is a pointer to a member of Vector3 and get and set are pointers to Transform
  // methods, so one body serves position, local position and scale on x, y or z.
  return Targeted(Tweens::To<float>([&t, axis, get] { return (t.*get)().*axis; },
                                    [&t, axis, get, set](float value) {
                                      // Reads the vector afresh at each step; a value captured
                                      // once would undo an x tween and a y tween running side by
                                      // side.
                                      Vector3 v = (t.*get)();
                                      v.*axis = value;
                                      (t.*set)(v);
                                    },
                                    end, duration),
                  &t);
}

Tween WorldAxis(Transform& t, Axis axis, float end, float duration) {
  return MoveAxis(t, axis, end, duration, &Transform::Position, &Transform::SetPosition);
}

Tween LocalAxis(Transform& t, Axis axis, float end, float duration) {
  return MoveAxis(t, axis, end, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

Tween ScaleAxis(Transform& t, Axis axis, float end, float duration) {
  return MoveAxis(t, axis, end, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

// Adds the signed short difference on each axis to the start. From 350 to 10 degrees the turn is
// 20, so t = 0.5 gives 360 and t = 1 gives 370, the same heading as 10. The result is not wrapped,
// which keeps the motion continuous.
Vector3 ShortestTurn(const Vector3& start, const Vector3& end, float t) {
  const Vector3 turn{Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                     Mathf::DeltaAngle(start.z, end.z)};
  return start + turn * t;
}

Tween Rotation(Transform& t, Vector3 end, float duration, RotateMode mode, bool local) {
  // Plain interpolation covers the whole difference: 0 to 360 is a full turn, and 350 to 10 goes
  // back through 340 degrees.
  Interpolator<Vector3> turn = LerpUnclamped<Vector3>;
  if (mode == RotateMode::Fast) turn = ShortestTurn;
  // Local is captured by value, so the getter and setter stay in the same space for the life of
  // the tween.
  auto get = [&t, local] { return local ? t.LocalEulerAngles() : t.EulerAngles(); };
  auto set = [&t, local](Vector3 degrees) {
    if (local)
      t.SetLocalEulerAngles(degrees);
    else
      t.SetEulerAngles(degrees);
  };
  return Targeted(Tweens::To<Vector3>(get, set, end, duration, std::move(turn)), &t);
}

// Rounds to whole units on each axis, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snapped(Vector3 v, bool snapping) {
  return snapping ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

// Start plus the path's offset; the end value of the tween is not used.
Tween AlongPath(Transform& t, OffsetPath path, float duration, bool snapping,
                Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
  // The interpolator owns the path, and nothing regenerates it, so a looped or restarted shake
  // repeats the same random swings.
  auto offset = [path = std::move(path)](const Vector3& start, const Vector3&, float progress) {
    return start + path.At(progress);
  };
  return Targeted(
      Tweens::To<Vector3>([&t, get] { return (t.*get)(); },
                          [&t, set, snapping](Vector3 v) { (t.*set)(Snapped(v, snapping)); },
                          Vector3::Zero(), duration, std::move(offset)),
      &t);
}

}  // namespace

// World space; the DOLocalMove family below works relative to the parent instead.
Tween DOMove(Transform& transform, Vector3 end, float duration) {
  return MovePosition(transform, end, duration);
}
// Writes x alone, so it can run beside DOMoveY or DOMoveZ on the same transform.
Tween DOMoveX(Transform& transform, float end, float duration) {
  return WorldAxis(transform, &Vector3::x, end, duration);
}
Tween DOMoveY(Transform& transform, float end, float duration) {
  return WorldAxis(transform, &Vector3::y, end, duration);
}
Tween DOMoveZ(Transform& transform, float end, float duration) {
  return WorldAxis(transform, &Vector3::z, end, duration);
}
Tween DOLocalMove(Transform& transform, Vector3 end, float duration) {
  return MoveLocal(transform, end, duration);
}
// Reads and writes the local position, so the end value is an x in the parent's space.
Tween DOLocalMoveX(Transform& transform, float end, float duration) {
  return LocalAxis(transform, &Vector3::x, end, duration);
}
Tween DOLocalMoveY(Transform& transform, float end, float duration) {
  return LocalAxis(transform, &Vector3::y, end, duration);
}
Tween DOLocalMoveZ(Transform& transform, float end, float duration) {
  return LocalAxis(transform, &Vector3::z, end, duration);
}

// The end is an absolute orientation, not an amount to add: with FastBeyond360 an end of 360 makes
// a full turn just when the start is 0.
Tween DORotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
  return Rotation(transform, end, duration, mode, false);
}
Tween DOLocalRotate(Transform& transform, Vector3 end, float duration, RotateMode mode) {
  return Rotation(transform, end, duration, mode, true);
}

// One factor for all axes: an end of 2 becomes (2, 2, 2).
Tween DOScale(Transform& transform, float end, float duration) {
  return DOScale(transform, Vector3{end, end, end}, duration);
}
Tween DOScale(Transform& transform, Vector3 end, float duration) {
  return Targeted(
      Tweens::To<Vector3>([&transform] { return transform.LocalScale(); },
                          [&transform](Vector3 v) { transform.SetLocalScale(v); }, end, duration),
      &transform);
}
Tween DOScaleX(Transform& transform, float end, float duration) {
  return ScaleAxis(transform, &Vector3::x, end, duration);
}
Tween DOScaleY(Transform& transform, float end, float duration) {
  return ScaleAxis(transform, &Vector3::y, end, duration);
}
Tween DOScaleZ(Transform& transform, float end, float duration) {
  return ScaleAxis(transform, &Vector3::z, end, duration);
}

// The duration is used twice, for the number of swings in the path and for the length of the
// tween: 0.5 seconds at vibrato 10 makes five swings. The offsets go on the local position, so the
// punch travels along with a moving parent.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                      float elasticity, bool snapping) {
  return AlongPath(transform, OffsetPath::Punch(punch, duration, vibrato, elasticity), duration,
                   snapping, &Transform::LocalPosition, &Transform::SetLocalPosition);
}
// The punch is added to the local scale, not multiplied: 0.2 on a scale of 1 peaks at 1.2, and on
// a scale of 3 at 3.2. Snapping is off, since whole-number scales would jump.
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                   float elasticity) {
  return AlongPath(transform, OffsetPath::Punch(punch, duration, vibrato, elasticity), duration,
                   false, &Transform::LocalScale, &Transform::SetLocalScale);
}

// Strength is applied per axis, so a zero component keeps that axis still: (1, 1, 0) shakes in the
// local xy plane.
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut) {
  return AlongPath(transform, OffsetPath::Shake(duration, strength, vibrato, randomness, fadeOut),
                   duration, snapping, &Transform::LocalPosition, &Transform::SetLocalPosition);
}
// Spreads one strength over the three axes, so z moves as well; pass a vector to leave an axis
// out.
Tween DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                      float randomness, bool snapping, bool fadeOut) {
  return DOShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato,
                         randomness, snapping, fadeOut);
}
// Strength is an amount added to the local scale, so one larger than the scale can push an axis
// through zero.
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato,
                   float randomness, bool fadeOut) {
  return AlongPath(transform, OffsetPath::Shake(duration, strength, vibrato, randomness, fadeOut),
                   duration, false, &Transform::LocalScale, &Transform::SetLocalScale);
}
// The axes get equal strength but not equal offsets, because each swing has its own random
// direction; the shape is distorted, not just resized.
Tween DOShakeScale(Transform& transform, float duration, float strength, int vibrato,
                   float randomness, bool fadeOut) {
  return DOShakeScale(transform, duration, Vector3{strength, strength, strength}, vibrato,
                      randomness, fadeOut);
}

// With a null target no DOKill, DOPause or DOPlay by object can reach the tween, and whatever the
// getter and setter capture has to outlive it.
Tween DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
              float duration, Object* target) {
  return Targeted(Tweens::To<Color>(std::move(getter), std::move(setter), end, duration), target);
}

// Only the alpha moves; the colour channels stay whatever they are at each step.
Tween DOFade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
             float duration, Object* target) {
  // The getter is copied into both lambdas: one reads the alpha, the other needs the current
  // colour to put the new alpha into. The setter has a single user and is moved.
  auto alpha = [getter] { return getter().a; };
  auto setAlpha = [getter, setter = std::move(setter)](float a) { setter(getter().WithAlpha(a)); };
  return Targeted(Tweens::To<float>(alpha, setAlpha, endAlpha, duration), target);
}
// For a bare alpha number: there is no colour to preserve, so the getter and setter go straight
// through.
Tween DOFade(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
             float duration, Object* target) {
  return Targeted(Tweens::To<float>(std::move(getter), std::move(setter), endAlpha, duration),
                  target);
}

// Matches on the address given to SetTarget, so a tween on a Transform is found through that
// Transform and not through another object that holds it.
int DOKill(const Object& target, bool complete) {
  return Tweens::KillTarget(&target, complete);
}
int DOPause(const Object& target) {
  return Tweens::PauseTarget(&target);
}
int DOPlay(const Object& target) {
  return Tweens::PlayTarget(&target);
}

}  // namespace engine
