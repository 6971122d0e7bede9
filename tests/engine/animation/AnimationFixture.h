/*
 * Gives animation tests a clip with a single scale curve, a reader for an object's x scale and a
 * way to run the engine by seconds, so a pose can be compared with a plain linear blend.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "tests/support/EngineTest.h"

class AnimationFixture : public testing_support::EngineTest {
 protected:
  // Scale 1 to `to` over `seconds`.
  static std::shared_ptr<engine::AnimationClip> Grow(
      const std::string& name, float to, float seconds,
      engine::WrapMode wrap = engine::WrapMode::Once) {
    auto clip = std::make_shared<engine::AnimationClip>(name, wrap);
    // With `to` 2 and 0.5 s the scale passes 1.5 at 0.25 s; a `to` below 1 shrinks instead.
    clip->Animate(engine::TransformProperty::LocalScale,
                  {{0, engine::Vector3::One()}, {seconds, engine::Vector3::One() * to}});
    return clip;
  }
  float ScaleX(engine::GameObject& object) { return object.GetTransform().LocalScale().x; }
  void Seconds(double seconds) { Engine().RunSeconds(seconds); }
};
