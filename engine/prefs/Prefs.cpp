/*
 * Holds one process-wide, unowned store pointer; Store throws until Use has supplied one, and
 * Use(nullptr) detaches it.
 */
#include "engine/prefs/Prefs.h"

#include <stdexcept>

namespace engine {
namespace {

PreferenceStore* installed = nullptr;

}  // namespace

void Prefs::Use(PreferenceStore* store) {
  installed = store;
}

PreferenceStore& Prefs::Store() {
  if (!installed) throw std::logic_error("no preference store");
  return *installed;
}

}  // namespace engine
