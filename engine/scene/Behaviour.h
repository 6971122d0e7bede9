#pragma once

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

  // Hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 private:
  friend class World;
  friend class RoutineScheduler;

  template <typename T>
  std::function<void()> Bind(void (T::*method)()) {
    T* self = static_cast<T*>(this);
    return [self, method] { (self->*method)(); };
  }
  void Schedule(MethodId id, std::function<void()> call, float delay, float repeatRate);
  void CancelInvokes(const MethodId* method);
  bool HasInvokes(const MethodId* method) const;

  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool wasEnabled_ = false;  // OnEnable ran and OnDisable has not yet
  std::size_t slot_ = 0;     // index in the world's behaviour list
  std::vector<std::weak_ptr<RoutineState>> routines_;
};

}  // namespace engine
