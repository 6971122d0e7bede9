#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/bundles/BundleArchive.h"

namespace engine {

// The file "manifest.json" at a bundle's root: the scene paths it carries, in order, each
// naming a scene the app registered or a scene description file inside the bundle:
//   {"scenes": [{"path": "Scenes/Menu", "scene": "Menu"},
//               {"path": "Scenes/Game", "description": "Scenes/Game.json"}]}
struct BundleManifest {
  static constexpr std::string_view FileName = "manifest.json";

  struct ScenePath {
    std::string path;
    std::string scene;        // a registered scene's name, or empty
    std::string description;  // a description file in the bundle, or empty
  };
  std::vector<ScenePath> scenes;

  // Throws BundleError for a missing or malformed manifest, or a description it does not hold.
  static BundleManifest Read(const BundleArchive::Files& files);
};

}  // namespace engine
