#pragma once

#include <gmock/gmock.h>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

// A float property to tween, and a journal of the callbacks tweens raise.
class TweenFixture : public testing_support::EngineTest {
 protected:
  engine::Tween ValueTo(float end, float duration) {
    return engine::Tweens::To<float>([this] { return value; },
                                     [this](float v) {
                                       value = v;
                                       ++writes;
                                     },
                                     end, duration);
  }
  // Records "<name>.start", "<name>.complete" through the tween's callbacks.
  engine::Tween& Journaled(engine::Tween& tween, const std::string& name) {
    return tween.OnStart([this, name] { journal.push_back(name + ".start"); })
        .OnComplete([this, name] { journal.push_back(name + ".complete"); });
  }
  void Seconds(double seconds) { Engine().RunSeconds(seconds); }

  float value = 0;
  int writes = 0;
};
