/*
 * Each instance enters the shared list when constructed and leaves it in its destructor.
 */
#include "engine/ui/ImmediateGui.h"

#include "engine/app/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

ImmediateGui::ImmediateGui() {
  if (Engine::HasCurrent()) UiSystem::Current();
  all_.push_back(this);
}

ImmediateGui::~ImmediateGui() {
  std::erase(all_, this);
}

}  // namespace engine
