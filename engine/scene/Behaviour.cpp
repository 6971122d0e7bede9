/*
 * Forwards a behaviour's requests to the current engine's routine and invoke schedulers, and
 * enable changes to the current world.
 */
#include "engine/scene/Behaviour.h"

#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  World::Current().SetEnabled(*this, enabled);
}

bool Behaviour::IsActiveAndEnabled() const {
  return wasEnabled_;
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string name) {
  // Only the object's state counts: a disabled behaviour on an active object can still start
  // routines.
  if (!GetGameObject().ActiveInHierarchy()) {
    Log::Error("Routine couldn't be started because the game object '{}' is inactive", GetName());
    return {};
  }
  return Engine::Current().Routines().Start(*this, std::move(routine), std::move(name));
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
  Engine::Current().Routines().Stop(handle);
}

void Behaviour::StopRoutine(std::string_view name) {
  Engine::Current().Routines().Stop(*this, name);
}

void Behaviour::StopAllRoutines() {
  Engine::Current().Routines().StopAll(*this);
}

// A repeatRate of 0 marks a single call; InvokeRepeating rejects 0 and below, so the two can't be
// confused.
void Behaviour::Schedule(MethodId id, std::function<void()> call, float delay, float repeatRate) {
  Engine::Current().Invokes().Add(*this, id, std::move(call), delay, repeatRate);
}

// A null method stands for all of this behaviour's delayed calls, as CancelInvoke() passes it.
void Behaviour::CancelInvokes(const MethodId* method) {
  Engine::Current().Invokes().Cancel(*this, method);
}

bool Behaviour::HasInvokes(const MethodId* method) const {
  return Engine::Current().Invokes().IsInvoking(*this, method);
}

}  // namespace engine
