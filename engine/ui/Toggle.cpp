/*
 * Settles a change of state with the group first, then updates the graphic and tells the
 * listeners. Membership follows the enabled state: OnEnable registers the toggle and OnDisable
 * takes it out.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->UnregisterToggle(*this);
  group_ = group;
  // An inactive toggle only remembers the group; OnEnable registers it later.
  if (group && IsActiveAndEnabled()) {
    group->RegisterToggle(*this);
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnEnable() {
  if (group_) group_->RegisterToggle(*this);
  if (group_ && isOn_) group_->NotifyToggleOn(*this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (group_) group_->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
  if (IsInteractable()) SetIsOn(!isOn_);
}

// A group that may not be left empty keeps its last toggle on.
void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is asked: the toggles it then turns off find this one on in
  // AnyTogglesOn and so stay off.
  isOn_ = on;
  ToggleGroup* group = group_.Get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      group->NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (graphic_) graphic_->SetEnabled(isOn_);
}

}  // namespace engine
