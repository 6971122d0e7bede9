/*
 * Colours the scene by level: Start picks a scheme and copies its colours into the shared
 * materials, then Update blends the background from one palette to a second as the ball advances.
 * Update relies on the scheme_ that Start set, and both stop early unless each palette list is
 * long enough.
 */
#include "app/Games/Helix/colorSchemen.h"

#include <cmath>

#include "app/Games/Helix/Base.h"
#include "app/Games/Helix/mc.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace Games::Helix {

namespace {

constexpr const char* kProperties[] = {"_MainColor", "_MidColor", "_SpecColor"};

void CopyColors(const std::shared_ptr<engine::Material>& from,
                const std::shared_ptr<engine::Material>& to) {
  if (!from || !to) return;
  // Copying colours into the target, not replacing it, recolours whatever already draws with that
  // material.
  for (const char* property : kProperties) to->SetColor(property, from->GetColor(property));
}

using Materials = std::vector<std::shared_ptr<engine::Material>>;

const std::shared_ptr<engine::Material>& At(const Materials& list, int index) {
  return list[static_cast<std::size_t>(index)];
}

}  // namespace

bool colorSchemen::Configured() const {
  for (const Materials* list :
       {&background, &background2, &badass, &baseCylinder, &mcC, &platform}) {
    // At doesn't check its index, so this test must come before it is used.
    if (static_cast<int>(list->size()) < kSchemes) return false;
  }
  return true;
}

void colorSchemen::Start() {
  if (!Configured()) return;
  // The remainder makes the schemes repeat as levels go on.
  scheme_ = Base::currentLevel() % kSchemes;
  CopyColors(At(mcC, scheme_), mcRef);
  CopyColors(At(platform, scheme_), platformRef);
  CopyColors(At(baseCylinder, scheme_), baseCylinderRef);
  CopyColors(At(badass, scheme_), badassRef);
  CopyColors(At(background, scheme_), backgroundRef);
  if (!mcRef) return;
  // Read after the copy above, so the trail and spots get the new scheme's ball colour.
  const engine::Color ball = mcRef->GetColor("_MainColor");
  if (trailRef) trailRef->SetColor("_ColorMain", ball);
  if (trailGlobal) trailGlobal->SetColor("_MainColor", ball);
  for (std::size_t i = 0; i < 2 && i < spot.size(); ++i) {
    if (spot[i]) spot[i]->SetColor(ball);
  }
  if (auto* trail = Trail ? Trail->GetComponent<engine::ParticleSystem>() : nullptr) {
    trail->Main().startColor = ball;
  }
}

void colorSchemen::Update() {
  const mc* ball = mc::Instance();
  if (!ball || !ball->isActive || !Configured() || !backgroundRef) return;
  // A quarter sine wave: the blend moves fast at first and eases out, with t about 0.71 at half
  // progress and 1 at the end.
  const float t = std::sin(ball->Progress() * 3.141593f * 0.5f);
  const auto& from = At(background, scheme_);
  const auto& to = At(background2, scheme_);
  if (!from || !to) return;
  for (const char* property : kProperties) {
    // Both ends come from the palettes, not from backgroundRef itself, so the blend doesn't build
    // up over frames.
    backgroundRef->SetColor(
        property, engine::Color::Lerp(from->GetColor(property), to->GetColor(property), t));
  }
}

}  // namespace Games::Helix
