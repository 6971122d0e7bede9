#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

// Input of one engine. Front ends and drivers inject events at any time; the frame loop
// samples them at the start of each frame, so game code sees a stable state all frame. A
// press and a release of the same control in one batch show over two frames, so a quick tap
// is never lost.
class InputState {
 public:
  static constexpr int kMouseButtons = 3;

  // One injected event, as the frame loop applies it.
  struct Event {
    enum class Kind {
      KeyDown,
      KeyUp,
      MouseDown,
      MouseUp,
      MouseMove,
      TouchBegin,
      TouchMove,
      TouchEnd,
      TouchCancel
    };
    Kind kind;
    int code = 0;
    Vector2 position;
  };

  // Injection.
  void PressKey(KeyCode key) { Queue({Event::Kind::KeyDown, static_cast<int>(key)}); }
  void ReleaseKey(KeyCode key) { Queue({Event::Kind::KeyUp, static_cast<int>(key)}); }
  void PressMouse(int button, Vector2 position) {
    Queue({Event::Kind::MouseDown, button, position});
  }
  void ReleaseMouse(int button, Vector2 position) {
    Queue({Event::Kind::MouseUp, button, position});
  }
  void MoveMouse(Vector2 position) { Queue({Event::Kind::MouseMove, 0, position}); }
  void BeginTouch(int finger, Vector2 position) {
    Queue({Event::Kind::TouchBegin, finger, position});
  }
  void MoveTouch(int finger, Vector2 position) {
    Queue({Event::Kind::TouchMove, finger, position});
  }
  void EndTouch(int finger, Vector2 position) { Queue({Event::Kind::TouchEnd, finger, position}); }
  void CancelTouch(int finger) { Queue({Event::Kind::TouchCancel, finger}); }
  // The pointer as the primary mouse button and as touch 0 at once.
  void PointerDown(Vector2 position);
  void PointerMove(Vector2 position);
  void PointerUp(Vector2 position);

  void Inject(const Event& event) { Queue(event); }

  // Outside events (a background timer's tick), posted from any thread by the name of their
  // source and handled on the main thread as the next frame's input is sampled, so that a
  // recording holds them on their frame. A replay drops the posts and injects the recorded ones.
  void PostOutside(const std::string& source);
  void InjectOutside(const std::string& source);
  void SetReplaying(bool replaying);
  int OnOutside(std::string source, std::function<void()> handler);
  void RemoveOutside(int listener);
  const std::vector<std::string>& OutsideThisFrame() const { return outsideApplied_; }

  // The events that bring a fresh input to where this one stands: the mouse's place, then every
  // key, button and touch held down. A recording starts from them; a replay holds them at once,
  // before its first frame.
  std::vector<Event> Held() const;
  void Hold(const std::vector<Event>& held);

  // Called by the frame loop.
  void Sample();
  // The events the last Sample applied, in order: what a recording of the frame keeps.
  const std::vector<Event>& AppliedThisFrame() const { return applied_; }

  // Queries.
  bool GetKey(KeyCode key) const { return keys_[Index(key)].held; }
  bool GetKeyDown(KeyCode key) const { return keys_[Index(key)].down; }
  bool GetKeyUp(KeyCode key) const { return keys_[Index(key)].up; }
  bool AnyKey() const;
  bool AnyKeyDown() const;
  // "Jump" is space; "Cancel" is Escape; "Submit" is Return; "Fire1" is the primary mouse button.
  bool GetButton(std::string_view name) const;
  bool GetButtonDown(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  // -1, 0 or 1 from the arrows and WASD: "Horizontal", "Vertical".
  float GetAxisRaw(std::string_view name) const;

  Vector2 MousePosition() const { return mousePosition_; }
  bool GetMouseButton(int button) const { return Mouse(button).held; }
  bool GetMouseButtonDown(int button) const { return Mouse(button).down; }
  bool GetMouseButtonUp(int button) const { return Mouse(button).up; }

  int TouchCount() const { return static_cast<int>(touches_.size()); }
  Touch GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return touches_; }

 private:
  struct ButtonState {
    bool held = false, down = false, up = false;
  };

  static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
  const ButtonState& Mouse(int button) const;
  void Queue(Event event) { queue_.push_back(event); }
  // False when the event must wait for the next frame.
  bool Apply(const Event& event);
  static bool Press(ButtonState& state, bool pressed);
  const ButtonState* Button(std::string_view name) const;
  Touch* FindTouch(int finger);

  void DeliverOutside();

  std::deque<Event> queue_;
  std::vector<Event> applied_;
  struct OutsideListener {
    int id;
    std::string source;
    std::function<void()> handler;
  };
  std::mutex outsideMutex_;
  std::vector<std::string> outsidePosted_;  // guarded by outsideMutex_
  bool replaying_ = false;                  // guarded by outsideMutex_
  std::vector<std::string> outsideApplied_;
  std::vector<OutsideListener> outsideListeners_;
  int nextOutsideListener_ = 1;
  std::array<ButtonState, static_cast<std::size_t>(KeyCode::Count)> keys_{};
  std::array<ButtonState, kMouseButtons> mouse_{};
  Vector2 mousePosition_;
  std::vector<Touch> touches_;
  std::vector<int> touchedThisFrame_;
};

// Static face of the current engine's input, as game code reads it.
struct Input {
  static InputState& State();
  static bool GetKey(KeyCode key) { return State().GetKey(key); }
  static bool GetKeyDown(KeyCode key) { return State().GetKeyDown(key); }
  static bool GetKeyUp(KeyCode key) { return State().GetKeyUp(key); }
  static bool AnyKeyDown() { return State().AnyKeyDown(); }
  static bool GetButton(std::string_view name) { return State().GetButton(name); }
  static bool GetButtonDown(std::string_view name) { return State().GetButtonDown(name); }
  static bool GetButtonUp(std::string_view name) { return State().GetButtonUp(name); }
  static float GetAxisRaw(std::string_view name) { return State().GetAxisRaw(name); }
  static Vector2 MousePosition() { return State().MousePosition(); }
  static bool GetMouseButton(int button) { return State().GetMouseButton(button); }
  static bool GetMouseButtonDown(int button) { return State().GetMouseButtonDown(button); }
  static bool GetMouseButtonUp(int button) { return State().GetMouseButtonUp(button); }
  static int TouchCount() { return State().TouchCount(); }
  static Touch GetTouch(int index) { return State().GetTouch(index); }
};

}  // namespace engine
