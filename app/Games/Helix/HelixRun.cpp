/*
 * Keeps one flag in an engine subsystem; reading it also clears it, so a mark counts for a single
 * entry.
 */
#include "app/Games/Helix/HelixRun.h"

#include <utility>

#include "engine/app/Engine.h"

namespace Games::Helix {

namespace {

struct OwnLoad {
  bool pending = false;
};

bool& Pending() {
  return engine::Engine::Current().Subsystem<OwnLoad>().pending;
}

}  // namespace

void HelixRun::MarkOwnLoad() {
  Pending() = true;
}

bool HelixRun::EnteredFromOwnScene() {
  return std::exchange(Pending(), false);
}

}  // namespace Games::Helix
