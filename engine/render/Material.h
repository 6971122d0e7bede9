#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Named colour properties that renderers share; "_Color" is the main one. Copying a material
// makes an independent instance.
class Material {
 public:
  explicit Material(std::string name = "Default-Material") : name_(std::move(name)) {}
  static std::shared_ptr<Material> Create(Color color, std::string name = "Default-Material");

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Color GetColor() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  // A property never set reads as clear, as in the engine we imitate.
  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, Color color);
  bool HasProperty(std::string_view property) const;

  // The colour meshes are shaded with: "_Color", else "_MainColor", else white.
  Color ShadingColor() const;

 private:
  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
