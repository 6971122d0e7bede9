#pragma once

#include <string_view>
#include <vector>

#include "app/Autoplay/AutoplayDriver.h"
#include "engine/scene/SceneLoader.h"

namespace Games {

// One game the app carries: the key a "loadgame" names it by, the builder of its scene, and the
// driver that plays it as a player would.
struct CatalogueEntry {
  std::string_view key;
  engine::SceneBuilder (*scene)();
  Autoplay::AutoplayDriver::Factory driver;
};

// The games the app carries, in the order the portal's catalogue and the README list them. A
// new game is one row here; the game loader, the drivers' registry and the road follow it.
class Catalogue {
 public:
  static const std::vector<CatalogueEntry>& All();
};

}  // namespace Games
