/*
 * Holds the registered toggles and turns the others off when one goes on. The group acts through
 * the toggles' own setters, which call back into AnyTogglesOn and AllowSwitchOff, so a toggle must
 * already be on when it calls NotifyToggleOn.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase(toggles_, Ref<Toggle>(&toggle));
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Walks a copy, as listeners run by SetIsOn may register or unregister toggles.
  for (const Ref<Toggle>& other : std::vector<Ref<Toggle>>(toggles_)) {
    if (!other || other.Get() == &toggle) continue;
    if (notify)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [](const Ref<Toggle>& t) { return t && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (const Ref<Toggle>& toggle : toggles_) {
    if (toggle && toggle->IsOn()) on.push_back(toggle.Get());
  }
  return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool allowed = allowSwitchOff_;
  // Otherwise the last toggle on would find no other on and turn itself back on.
  allowSwitchOff_ = true;
  for (const Ref<Toggle>& toggle : std::vector<Ref<Toggle>>(toggles_)) {
    if (!toggle) continue;
    if (notify)
      toggle->SetIsOn(false);
    else
      toggle->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
  // Empty references go first, so that front() below can be dereferenced.
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) toggles_.front()->SetIsOn(true);
}

}  // namespace engine
