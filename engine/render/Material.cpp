/*
 * Stores colours by property name and picks the one that meshes are shaded with.
 */
#include "engine/render/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(Color color, std::string name) {
  auto material = std::make_shared<Material>(std::move(name));
  material->SetColor(color);
  return material;
}

Color Material::GetColor(std::string_view property) const {
  const auto found = colors_.find(property);
  return found == colors_.end() ? Color::Clear() : found->second;
}

void Material::SetColor(std::string_view property, Color color) {
  colors_.insert_or_assign(std::string(property), color);
}

bool Material::HasProperty(std::string_view property) const {
  return colors_.contains(property);
}

Color Material::ShadingColor() const {
  // Searches the map rather than calling GetColor, which returns clear for an unset property and
  // so could not tell it from one set to clear. A clear "_Color" therefore still wins over
  // "_MainColor".
  for (const std::string_view property : {"_Color", "_MainColor"}) {
    if (const auto found = colors_.find(property); found != colors_.end()) return found->second;
  }
  return Color::White();
}

}  // namespace engine
