/*
 * Makes the simple coloured objects that the walls, tokens and jellies are put together from.
 * Child creates and places an empty object, and Block and Ball start from it, then add a mesh and
 * a material through Draw.
 */
#include "app/Games/Jelly/JellyShapes.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace Games::Jelly {

namespace {

// Each object gets a material created for it and named after it, so objects do not share one
// through this helper.
void Draw(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh, engine::Color color) {
  object.AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
  object.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
      engine::Material::Create(color, object.GetName()));
}

}  // namespace

engine::GameObject& JellyShapes::Child(engine::GameObject* parent, const std::string& name,
                                       engine::Vector3 at) {
  engine::GameObject* child = engine::GameObject::Create(name);
  // Parenting comes before placing, so that the position counts from the parent.
  if (parent) child->GetTransform().SetParent(&parent->GetTransform(), false);
  child->GetTransform().SetLocalPosition(at);
  return *child;
}

engine::GameObject& JellyShapes::Block(engine::GameObject* parent, const std::string& name,
                                       engine::Vector3 at, engine::Vector3 size,
                                       engine::Color color) {
  engine::GameObject& block = Child(parent, name, at);
  // The size goes into the mesh and the transform's scale is left alone, so an animation can scale
  // a block from one without losing its proportions.
  Draw(block, engine::Mesh::Box(size), color);
  return block;
}

engine::GameObject& JellyShapes::Ball(engine::GameObject* parent, const std::string& name,
                                      engine::Vector3 at, float radius, engine::Color color) {
  engine::GameObject& ball = Child(parent, name, at);
  Draw(ball, engine::Mesh::Sphere(radius, 12, 8), color);
  return ball;
}

}  // namespace Games::Jelly
