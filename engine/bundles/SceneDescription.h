#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class Transform;

// A scene kept as data: named objects, each with its children and, optionally, a position:
//   {"objects": [{"name": "Board", "position": [0, 1, 0], "children": [{"name": "Cell"}]}]}
struct SceneDescription {
  // Throws std::invalid_argument for a description of another shape.
  static void Build(const nlohmann::json& description);

 private:
  static void BuildObject(const nlohmann::json& object, Transform* parent);
};

}  // namespace engine
