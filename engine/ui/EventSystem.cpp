/*
 * Hit-tests each pointer sample and turns it into handler calls on scene behaviours. Process
 * updates the shared event data first, then runs press, move and release in that order, so one
 * sample can carry a whole click. Press chooses the targets once; the later steps send to those
 * same targets until Clear drops them. Follow only records the position and leaves the hit test to
 * IsPointerOverGameObject.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// The nearest enabled behaviour at or above the object that handles H.
template <typename H>
Behaviour* HandlerAbove(GameObject* object) {
  for (const Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->GetParent()) {
    for (const auto& component : t->GetGameObject().Components()) {
      auto* behaviour = dynamic_cast<Behaviour*>(component.get());
      // The active and enabled state is tested here, when a target is chosen; Send does not test
      // it again. Within one object the first matching component wins.
      if (behaviour && behaviour->IsActiveAndEnabled() && dynamic_cast<H*>(behaviour))
        return behaviour;
    }
  }
  return nullptr;
}

// Sends the event when the target still lives and handles it.
template <typename H>
void Send(const Ref<Behaviour>& target, void (H::*event)(PointerEventData&),
          PointerEventData& data) {
  // The cast gives null for an empty target and for one without H. Press relies on this: a press
  // target chosen for its click handler alone gets no OnPointerDown.
  if (auto* handler = dynamic_cast<H*>(target.Get())) (handler->*event)(data);
}

}  // namespace

EventSystem& EventSystem::Current() {
  return UiSystem::Current().Events();
}

void EventSystem::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) Clear();
}

bool EventSystem::IsPointerOverGameObject() {
  // Runs the hit test that Follow put off and keeps the answer until the pointer is followed or
  // processed again.
  if (overUnknown_) {
    Graphic* top = UiSystem::Current().CurrentDrawList().TopAt(data_.position);
    over_ = top ? &top->GetGameObject() : nullptr;
    overUnknown_ = false;
  }
  return static_cast<bool>(over_);
}

void EventSystem::Follow(const PointerSample& pointer) {
  if (!enabled_) return;
  // The delta needs the old position, so it is taken before the position is overwritten.
  data_.delta = pointer.position - data_.position;
  data_.position = pointer.position;
  overUnknown_ = true;
}

void EventSystem::Process(const PointerSample& pointer, const DrawList& targets) {
  if (!enabled_) return;
  Graphic* top = targets.TopAt(pointer.position);
  GameObject* hit = top ? &top->GetGameObject() : nullptr;
  over_ = hit;
  overUnknown_ = false;
  data_.delta = pointer.position - data_.position;
  data_.position = pointer.position;
  if (pointer.down) Press(hit);
  // Moving comes before releasing, so the last stretch of motion can still start a drag and cancel
  // the click that Release would send.
  if (pressing_ && (pointer.held || pointer.up)) Move();
  if (pressing_ && pointer.up) Release(hit);
}

void EventSystem::Press(GameObject* hit) {
  // A press that never saw its release is closed first, so its drag target gets OnEndDrag before
  // the targets are replaced.
  Clear();
  pressing_ = true;
  eligibleForClick_ = true;
  data_.pressPosition = data_.position;
  data_.delta = {};
  data_.pressedObject = hit;
  Behaviour* down = HandlerAbove<PointerDownHandler>(hit);
  // A control that handles clicks but not presses still becomes the press target, since Release
  // clicks nothing else.
  pressTarget_ = down ? down : HandlerAbove<PointerClickHandler>(hit);
  dragTarget_ = HandlerAbove<DragHandler>(hit);
  Send(pressTarget_, &PointerDownHandler::OnPointerDown, data_);
  Send(dragTarget_, &DragHandler::OnInitializePotentialDrag, data_);
}

void EventSystem::Move() {
  if (!dragTarget_) return;
  // Squared lengths avoid a root: with a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and
  // starts the drag. The distance is from the press position, not the last sample.
  const float moved = (data_.position - data_.pressPosition).SqrMagnitude();
  if (!data_.dragging && moved >= dragThreshold_ * dragThreshold_) {
    data_.dragging = true;
    Send(dragTarget_, &DragHandler::OnBeginDrag, data_);
    // A drag taken over by another control cancels the press.
    if (pressTarget_ && !(pressTarget_ == dragTarget_)) {
      Send(pressTarget_, &PointerUpHandler::OnPointerUp, data_);
      pressTarget_.Reset();
      eligibleForClick_ = false;
    }
  }
  // The flag is read afresh because a handler above may have disabled the system, in which case
  // Clear has already ended the drag.
  if (data_.dragging) Send(dragTarget_, &DragHandler::OnDrag, data_);
}

void EventSystem::Release(GameObject* hit) {
  Send(pressTarget_, &PointerUpHandler::OnPointerUp, data_);
  // The click handler is looked up again under the release point and must be the very behaviour
  // that was pressed, so sliding off a button before letting go sends it the release but no click.
  Behaviour* clickTarget = HandlerAbove<PointerClickHandler>(hit);
  if (eligibleForClick_ && pressTarget_ && pressTarget_.Get() == clickTarget)
    Send(pressTarget_, &PointerClickHandler::OnPointerClick, data_);
  Clear();
}

// Ends a drag in progress, so a drag handler always sees its end.
void EventSystem::Clear() {
  // Sent before the fields are reset, so the handler still sees the dragging flag and the pressed
  // object.
  if (pressing_ && data_.dragging) Send(dragTarget_, &DragHandler::OnEndDrag, data_);
  pressing_ = false;
  eligibleForClick_ = false;
  pressTarget_.Reset();
  dragTarget_.Reset();
  data_.dragging = false;
  data_.pressedObject.Reset();
}

}  // namespace engine
