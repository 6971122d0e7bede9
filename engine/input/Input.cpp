/*
 * Turns injected input events into a snapshot of keys, buttons and touches that holds still for a
 * frame. Injectors only append to a queue; Sample wipes the last frame's changes, feeds the queue
 * through Apply until an event has to wait, then runs the handlers of outside posts. Held and Hold
 * carry standing state from one instance to another. The mutex covers the posted sources and the
 * replay flag alone, so the queue, the button and touch states and the listener list must stay on
 * one thread.
 */
#include "engine/input/Input.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/app/Engine.h"

namespace engine {

// One pointer drives mouse button 0 and finger 0, so code that reads either sees the same gesture.
// These are three separate queue entries, and Sample may stop between them.
void InputState::PointerDown(Vector2 position) {
  MoveMouse(position);
  PressMouse(0, position);
  BeginTouch(0, position);
}

void InputState::PointerMove(Vector2 position) {
  MoveMouse(position);
  MoveTouch(0, position);
}

void InputState::PointerUp(Vector2 position) {
  MoveMouse(position);
  ReleaseMouse(0, position);
  EndTouch(0, position);
}

void InputState::Sample() {
  // Must come before the queue is applied: Press refuses a change on a control whose down or up is
  // still set.
  for (auto& key : keys_) key.down = key.up = false;
  for (auto& button : mouse_) button.down = button.up = false;
  // A finished touch stays readable for the frame in which it ended. It has to go before the loop
  // below, which would turn it back to Stationary.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
  touchedThisFrame_.clear();
  applied_.clear();
  // A refused event stays at the front and holds back all behind it, which keeps the order across
  // controls. Down, up, down of one key queued together take three frames, one change in each.
  while (!queue_.empty() && Apply(queue_.front())) {
    applied_.push_back(queue_.front());
    queue_.pop_front();
  }
  // Runs last, so handlers see this frame's finished input state.
  DeliverOutside();
}

std::vector<InputState::Event> InputState::Held() const {
  using Kind = Event::Kind;
  std::vector<Event> held{{Kind::MouseMove, 0, mousePosition_}};
  for (std::size_t key = 0; key < keys_.size(); ++key) {
    if (keys_[key].held) held.push_back({Kind::KeyDown, static_cast<int>(key)});
  }
  for (int button = 0; button < kMouseButtons; ++button) {
    if (Mouse(button).held) held.push_back({Kind::MouseDown, button, mousePosition_});
  }
  for (const Touch& touch : touches_) {
    // A touch that finished this frame is still in the list until the next Sample, but it is no
    // longer down.
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
      held.push_back({Kind::TouchBegin, touch.fingerId, touch.position});
  }
  return held;
}

// The next Sample clears what these events changed this frame, as it does for any frame's.
void InputState::Hold(const std::vector<Event>& held) {
  // Goes round the queue and applied_, so AppliedThisFrame does not show these events. A refusal
  // by Apply is ignored, which suits a fresh state where each control comes up once.
  for (const Event& event : held) Apply(event);
}

void InputState::PostOutside(const std::string& source) {
  std::lock_guard lock(outsideMutex_);
  if (!replaying_) outsidePosted_.push_back(source);
}

void InputState::InjectOutside(const std::string& source) {
  std::lock_guard lock(outsideMutex_);
  outsidePosted_.push_back(source);
}

void InputState::SetReplaying(bool replaying) {
  std::lock_guard lock(outsideMutex_);
  replaying_ = replaying;
}

// Ids count up and are not reused, so removing a listener twice cannot hit a newer one.
int InputState::OnOutside(std::string source, std::function<void()> handler) {
  outsideListeners_.push_back({nextOutsideListener_, std::move(source), std::move(handler)});
  return nextOutsideListener_++;
}

void InputState::RemoveOutside(int listener) {
  std::erase_if(outsideListeners_, [&](const auto& entry) { return entry.id == listener; });
}

void InputState::DeliverOutside() {
  {
    // The lock ends before the handlers run. A handler can therefore post again without locking
    // the mutex twice, and its post waits for the next Sample.
    std::lock_guard lock(outsideMutex_);
    outsideApplied_ = std::exchange(outsidePosted_, {});
  }
  for (const std::string& source : outsideApplied_) {
    // A handler may add or remove listeners: those removed meanwhile are not called.
    std::vector<int> ids;
    for (const auto& listener : outsideListeners_)
      if (listener.source == source) ids.push_back(listener.id);
    for (const int id : ids) {
      // Looked up again by id for each call, because a handler may have shifted or reallocated the
      // list.
      const auto found = std::find_if(outsideListeners_.begin(), outsideListeners_.end(),
                                      [&](const auto& entry) { return entry.id == id; });
      if (found == outsideListeners_.end()) continue;
      // A copy, so a handler that removes its own entry does not destroy the function while it is
      // running.
      const auto handler = found->handler;
      handler();
    }
  }
}

// Allows one change per control and frame. A repeat of the standing state, such as a second
// KeyDown while held, is used up without setting down again.
bool InputState::Press(ButtonState& state, bool pressed) {
  if (state.held == pressed) return true;
  if (state.down || state.up) return false;  // already changed this frame
  state.held = pressed;
  (pressed ? state.down : state.up) = true;
  return true;
}

// The pointer leads into touches_ and is good only until that vector grows or shrinks.
Touch* InputState::FindTouch(int finger) {
  const auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const Touch& t) { return t.fingerId == finger; });
  return it == touches_.end() ? nullptr : &*it;
}

bool InputState::Apply(const Event& event) {
  using Kind = Event::Kind;
  switch (event.kind) {
    case Kind::KeyDown:
    case Kind::KeyUp:
      // Out-of-range codes, 0 among them, count as applied, so they cannot block the queue or
      // index past the array.
      if (event.code <= 0 || event.code >= static_cast<int>(KeyCode::Count)) return true;
      return Press(keys_[static_cast<std::size_t>(event.code)], event.kind == Kind::KeyDown);
    case Kind::MouseDown:
    case Kind::MouseUp:
      if (event.code < 0 || event.code >= kMouseButtons) return true;
      mousePosition_ = event.position;
      return Press(mouse_[static_cast<std::size_t>(event.code)], event.kind == Kind::MouseDown);
    case Kind::MouseMove:
      mousePosition_ = event.position;
      return true;
    default:
      break;
  }
  Touch* touch = FindTouch(event.code);
  const bool changedThisFrame = std::find(touchedThisFrame_.begin(), touchedThisFrame_.end(),
                                          event.code) != touchedThisFrame_.end();
  switch (event.kind) {
    case Kind::TouchBegin:
      // The finger already began or finished this frame; beginning again now would hide that
      // phase.
      if (touch && changedThisFrame) return false;
      if (touch) {
        *touch = {event.code, event.position, {}, TouchPhase::Began};
      } else {
        touches_.push_back({event.code, event.position, {}, TouchPhase::Began});
      }
      touchedThisFrame_.push_back(event.code);
      return true;
    case Kind::TouchMove:
      if (!touch) return true;
      // Adds up over the frame: a touch at 10 that moves to 13 and then 18 ends with a delta of 3
      // + 5 = 8.
      touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
      touch->position = event.position;
      // Began is kept when the finger also moves in its first frame.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
      return true;
    case Kind::TouchEnd:
    case Kind::TouchCancel:
      if (!touch) return true;
      // A tap that begins and ends in one batch shows Began first; its end waits for the next
      // Sample.
      if (changedThisFrame) return false;
      // CancelTouch sends no position, so a canceled touch keeps its last one instead of jumping
      // to zero.
      if (event.kind == Kind::TouchEnd) {
        touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
        touch->position = event.position;
      }
      touch->phase = event.kind == Kind::TouchEnd ? TouchPhase::Ended : TouchPhase::Canceled;
      touchedThisFrame_.push_back(event.code);
      return true;
    default:
      return true;
  }
}

bool InputState::AnyKey() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& b) { return b.held; });
}

bool InputState::AnyKeyDown() const {
  return std::any_of(keys_.begin(), keys_.end(), [](const ButtonState& b) { return b.down; });
}

// An unknown button reads as idle instead of throwing.
const InputState::ButtonState& InputState::Mouse(int button) const {
  static const ButtonState none;
  return button >= 0 && button < kMouseButtons ? mouse_[static_cast<std::size_t>(button)] : none;
}

// Never returns null: an unknown name throws, and names match by exact case.
const InputState::ButtonState* InputState::Button(std::string_view name) const {
  if (name == "Jump") return &keys_[Index(KeyCode::Space)];
  if (name == "Cancel") return &keys_[Index(KeyCode::Escape)];
  if (name == "Submit") return &keys_[Index(KeyCode::Return)];
  if (name == "Fire1") return &mouse_[0];
  throw std::invalid_argument(fmt::format("Input Button {} is not setup.", name));
}

bool InputState::GetButton(std::string_view name) const {
  return Button(name)->held;
}
bool InputState::GetButtonDown(std::string_view name) const {
  return Button(name)->down;
}
bool InputState::GetButtonUp(std::string_view name) const {
  return Button(name)->up;
}

float InputState::GetAxisRaw(std::string_view name) const {
  auto axis = [&](KeyCode negative, KeyCode altNegative, KeyCode positive, KeyCode altPositive) {
    // Either key of a pair counts once, and opposites cancel: A with D gives 1 - 1 = 0, A with
    // LeftArrow still gives -1.
    const bool minus = GetKey(negative) || GetKey(altNegative);
    const bool plus = GetKey(positive) || GetKey(altPositive);
    return static_cast<float>(plus) - static_cast<float>(minus);
  };
  if (name == "Horizontal")
    return axis(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
  if (name == "Vertical") return axis(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
  throw std::invalid_argument(fmt::format("Input Axis {} is not setup.", name));
}

Touch InputState::GetTouch(int index) const {
  // The index is a place in the list, not a finger id, and can shift between frames as touches
  // finish.
  if (index < 0 || index >= TouchCount()) throw std::out_of_range("Index out of bounds.");
  return touches_[static_cast<std::size_t>(index)];
}

InputState& Input::State() {
  return Engine::Current().GetInput();
}

}  // namespace engine
