#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/routines/InvokeScheduler.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider2D;
struct Collision2D;
class Collider;
struct Collision;

// The scriptable component. The engine calls its hooks in the order written down in
// engine/app/FrameLoop.cpp; an exception thrown by a hook is logged and the frame goes on.
class Behaviour : public Component {
 public:
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled on an object active in the hierarchy, and its OnEnable has run: false while a
  // builder still sets it up, and from OnDisable on.
  bool IsActiveAndEnabled() const;

  // Frame routines: run at once up to their first wait; stopped when this object is
  // deactivated or destroyed. A name lets StopRoutine(name) find it.
  RoutineHandle StartRoutine(Routine routine, std::string name = {});
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutine(std::string_view name);
  void StopAllRoutines();

  // Delayed calls in game time, by method.
  template <typename T>
  void Invoke(void (T::*method)(), float delay) {
    Schedule(MethodId::Of(method), Bind(method), delay, 0);
  }
  template <typename T>
  void InvokeRepeating(void (T::*method)(), float delay, float repeatRate) {
    if (repeatRate <= 0)
      throw std::invalid_argument("InvokeRepeating: repeat rate must be positive");
    Schedule(MethodId::Of(method), Bind(method), delay, repeatRate);
  }
  template <typename T>
  void CancelInvoke(void (T::*method)()) {
    const MethodId id = MethodId::Of(method);
    CancelInvokes(&id);
  }
  void CancelInvoke() { CancelInvokes(nullptr); }
  template <typename T>
  bool IsInvoking(void (T::*method)()) const {
    const MethodId id = MethodId::Of(method);
    return HasInvokes(&id);
  }
  bool IsInvoking() const { return HasInvokes(nullptr); }

  // Hooks. Those that run every frame or every step mark themselves when a class leaves them as
  // they are here, and the engine stops calling them; an override never calls these.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { Idle(kFixedUpdate); }
  virtual void Update() { Idle(kUpdate); }
  virtual void LateUpdate() { Idle(kLateUpdate); }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) { Idle(kTriggerEnter2D); }
  virtual void OnTriggerStay2D(Collider2D& /*other*/) { Idle(kTriggerStay2D); }
  virtual void OnTriggerExit2D(Collider2D& /*other*/) { Idle(kTriggerExit2D); }
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) { Idle(kCollisionEnter2D); }
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) { Idle(kCollisionStay2D); }
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) { Idle(kCollisionExit2D); }
  virtual void OnTriggerEnter(Collider& /*other*/) { Idle(kTriggerEnter); }
  virtual void OnTriggerStay(Collider& /*other*/) { Idle(kTriggerStay); }
  virtual void OnTriggerExit(Collider& /*other*/) { Idle(kTriggerExit); }
  virtual void OnCollisionEnter(const Collision& /*collision*/) { Idle(kCollisionEnter); }
  virtual void OnCollisionStay(const Collision& /*collision*/) { Idle(kCollisionStay); }
  virtual void OnCollisionExit(const Collision& /*collision*/) { Idle(kCollisionExit); }

  enum Hook : std::uint16_t {
    kFixedUpdate = 1 << 0,
    kUpdate = 1 << 1,
    kLateUpdate = 1 << 2,
    kTriggerEnter2D = 1 << 3,
    kTriggerStay2D = 1 << 4,
    kTriggerExit2D = 1 << 5,
    kCollisionEnter2D = 1 << 6,
    kCollisionStay2D = 1 << 7,
    kCollisionExit2D = 1 << 8,
    kTriggerEnter = 1 << 9,
    kTriggerStay = 1 << 10,
    kTriggerExit = 1 << 11,
    kCollisionEnter = 1 << 12,
    kCollisionStay = 1 << 13,
    kCollisionExit = 1 << 14,
  };
  // Whether this class is known to leave the hook as it is here.
  bool LeavesAlone(Hook hook) const { return (idleHooks_ & hook) != 0; }

 private:
  friend class World;
  friend class RoutineScheduler;

  template <typename T>
  std::function<void()> Bind(void (T::*method)()) {
    T* self = static_cast<T*>(this);
    return [self, method] { (self->*method)(); };
  }
  void Idle(Hook hook) { idleHooks_ |= hook; }
  void Schedule(MethodId id, std::function<void()> call, float delay, float repeatRate);
  void CancelInvokes(const MethodId* method);
  bool HasInvokes(const MethodId* method) const;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool wasEnabled_ = false;  // OnEnable ran and OnDisable has not yet
  std::uint16_t idleHooks_ = 0;
  std::size_t slot_ = 0;     // index in the world's behaviour list
  std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace engine
