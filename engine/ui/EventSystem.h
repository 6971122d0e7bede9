#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSample.h"

namespace engine {

class DrawList;
class Graphic;

// Turns the pointer into press, release, click and drag events for the topmost graphic under
// it, one engine's worth. While disabled it sends nothing and drops a press in progress.
class EventSystem {
 public:
  static EventSystem& Current();

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Pixels the pointer must move before a press becomes a drag.
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }
  // Whether the pointer is over a graphic that takes it, as of the last frame with pointer
  // input, else as the UI stands now.
  bool IsPointerOverGameObject();

  void Process(const PointerSample& pointer, const DrawList& targets);
  // Follows a pointer that is not pressed without hitting anything: the hit waits until asked.
  void Follow(const PointerSample& pointer);

 private:
  void Press(GameObject* hit);
  void Move();
  void Release(GameObject* hit);
  void Clear();

  bool enabled_ = true;
  float dragThreshold_ = 10;
  bool pressing_ = false;
  bool eligibleForClick_ = false;
  Ref<GameObject> over_;
  bool overUnknown_ = false;
  Ref<Behaviour> pressTarget_;
  Ref<Behaviour> dragTarget_;
  PointerEventData data_;
};

}  // namespace engine
