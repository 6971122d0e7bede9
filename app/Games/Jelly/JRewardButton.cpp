/*
 * Grants tokens through JScoreManager and stores the time of the grant in the preferences. Start
 * writes the amount on the label, Update greys the button out by asking Ready on each frame, and
 * AddReward asks Ready again before it pays.
 */
#include "app/Games/Jelly/JRewardButton.h"

#include <string>

#include "app/Games/Jelly/JScoreManager.h"
#include "app/Support/Extensions/Vantor_DateTimeExtensions.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Games::Jelly {

namespace {

std::int64_t Now() {
  return Support::Extensions::Vantor_DateTimeExtensions::GetCurrentUnixTime();
}

}  // namespace

void JRewardButton::Start() {
  engine::Transform& transform = GetTransform();
  // The label is looked for under the second child, so a button with fewer children keeps its
  // text.
  if (transform.ChildCount() < 2) return;
  if (auto* label = transform.GetChild(1)->GetGameObject().GetComponentInChildren<engine::Text>()) {
    label->SetText("+" + std::to_string(rewardCount));
  }
}

void JRewardButton::Update() {
  if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(Ready());
}

// With a last grant at 1000, 1599 is still too early and 1600 is ready.
bool JRewardButton::Ready() {
  if (!engine::Prefs::HasKey(kRewardedAtKey)) return true;
  const std::int64_t last = engine::Prefs::GetInt(kRewardedAtKey);
  const std::int64_t now = Now();
  // A clock put back before the last reward does not hold the button for good.
  return now < last || now - last >= kCooldownSeconds;
}

void JRewardButton::AddReward() {
  if (!Ready()) return;
  auto* score = engine::FindObjectOfType<JScoreManager>();
  if (!score) return;
  score->IncrementToken(rewardCount);
  engine::Prefs::SetInt(kRewardedAtKey, static_cast<int>(Now()));
  engine::Prefs::Save();
}

}  // namespace Games::Jelly
