#include "app/Autoplay/JellyAutoplay.h"

#include <algorithm>
#include <limits>

#include "app/Games/Jelly/JPlayerScale.h"
#include "app/Games/Jelly/JellyNames.h"
#include "app/Games/Jelly/JellyTags.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Autoplay {

namespace {

using Games::Jelly::JellyNames;
using Games::Jelly::JellyTags;

// Kept between the jelly and the edges of a gate.
constexpr float kClearance = 0.02f;
// Close enough to the aim to let go of the keys.
constexpr float kAimTolerance = 0.05f;
// Frames between taps on a control that has not answered yet.
constexpr int kTapEvery = 10;

struct Opening {
  float width, height;
};

// The nearest gate that the jelly has not yet left behind, as the size of its opening.
bool NextOpening(const engine::GameObject& jelly, Opening& found) {
  const engine::Vector3 scale = jelly.GetTransform().LocalScale();
  const float jellyBack = jelly.GetTransform().Position().z - scale.z / 2;
  float nearest = std::numeric_limits<float>::infinity();
  for (const engine::GameObject* gate :
       engine::GameObject::FindGameObjectsWithTag(JellyTags::kScore)) {
    const auto* box = gate->GetComponent<engine::BoxCollider>();
    if (!box) continue;
    const float front = gate->GetTransform().Position().z + box->Size().z / 2;
    if (front < jellyBack || front >= nearest) continue;
    nearest = front;
    // The gate fills the opening, a little short of its sides: a fit inside it is a safe one.
    found = {box->Size().x, box->Size().y};
  }
  return nearest < std::numeric_limits<float>::infinity();
}

}  // namespace

void JellyAutoplay::Step() {
  ++steps_;
  engine::GameObject* jelly = engine::GameObject::FindWithTag(JellyTags::kPlayer);
  const auto* shape = jelly ? jelly->GetComponent<Games::Jelly::JPlayerScale>() : nullptr;
  if (!shape) {
    Hold(false, false);
    return;
  }
  if (!PlayTimeStarted()) {
    // The game is on once the start panel has gone; until then, tap now and then.
    if (!Find(JellyNames::kStartPanel)) {
      StartPlayTime();
    } else if (steps_ % kTapEvery == 0) {
      TapNamed(JellyNames::kStartButton);
    }
    return;
  }
  if (OutOfPlayTime()) {
    Hold(false, false);
    if (steps_ % kTapEvery == 0) TapNamed(JellyNames::kHomeButton);
    return;
  }
  Reshape(*jelly, *shape);
}

// Aims at the middle of the widths that fit the opening, the height following from the width.
void JellyAutoplay::Reshape(const engine::GameObject& jelly,
                            const Games::Jelly::JPlayerScale& shape) {
  Opening opening{};
  if (!NextOpening(jelly, opening)) {
    Hold(false, false);
    return;
  }
  const engine::Vector3 now = jelly.GetTransform().LocalScale();
  const float girth = now.x + now.y;
  const float narrowest = std::max(shape.endScale.x, girth - opening.height + kClearance);
  const float widest = std::min(shape.startScale.x, opening.width - kClearance);
  const float aim = (narrowest + widest) / 2;
  Hold(now.x > aim + kAimTolerance, now.x < aim - kAimTolerance);
}

void JellyAutoplay::Hold(bool narrower, bool wider) {
  const auto set = [this](bool& held, bool want, engine::KeyCode key) {
    if (held == want) return;
    held = want;
    if (want) {
      Input().PressKey(key);
    } else {
      Input().ReleaseKey(key);
    }
  };
  set(holdingW_, narrower, engine::KeyCode::W);
  set(holdingS_, wider, engine::KeyCode::S);
}

}  // namespace Autoplay
