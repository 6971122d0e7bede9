#pragma once

#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

// Fast takes the short way round on each axis; FastBeyond360 turns by the full difference of
// the angles, so +360 is one whole turn.
enum class RotateMode { Fast, FastBeyond360 };

// Tweens of a transform, targeted at it: they end silently with it and DOKill reaches them.
Tween DOMove(Transform& transform, Vector3 end, float duration);
Tween DOMoveX(Transform& transform, float end, float duration);
Tween DOMoveY(Transform& transform, float end, float duration);
Tween DOMoveZ(Transform& transform, float end, float duration);
Tween DOLocalMove(Transform& transform, Vector3 end, float duration);
Tween DOLocalMoveX(Transform& transform, float end, float duration);
Tween DOLocalMoveY(Transform& transform, float end, float duration);
Tween DOLocalMoveZ(Transform& transform, float end, float duration);

// Euler angles in degrees.
Tween DORotate(Transform& transform, Vector3 end, float duration,
               RotateMode mode = RotateMode::Fast);
Tween DOLocalRotate(Transform& transform, Vector3 end, float duration,
                    RotateMode mode = RotateMode::Fast);

// Local scale.
Tween DOScale(Transform& transform, float end, float duration);
Tween DOScale(Transform& transform, Vector3 end, float duration);
Tween DOScaleX(Transform& transform, float end, float duration);
Tween DOScaleY(Transform& transform, float end, float duration);
Tween DOScaleZ(Transform& transform, float end, float duration);

// Swing by punch and settle back where it started: about vibrato swings a second, the backward
// swings reaching elasticity (0 to 1) times the forward ones.
Tween DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1, bool snapping = false);
Tween DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                   float elasticity = 1);

// Random swings up to strength (per axis) that end where they started; randomness in degrees
// (0 to 180) is how far each swing may turn from straight back.
Tween DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakePosition(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);
Tween DOShakeScale(Transform& transform, float duration, float strength = 1, int vibrato = 10,
                   float randomness = 90, bool fadeOut = true);

// Colours and fades of anything with a colour or alpha getter and setter; target, when given,
// is the object they belong to.
Tween DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
              float duration, Object* target = nullptr);
Tween DOFade(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
             float duration, Object* target = nullptr);
Tween DOFade(std::function<float()> getter, std::function<void(float)> setter, float endAlpha,
             float duration, Object* target = nullptr);

// Every tween targeted at the object.
int DOKill(const Object& target, bool complete = false);
int DOPause(const Object& target);
int DOPlay(const Object& target);

}  // namespace engine
