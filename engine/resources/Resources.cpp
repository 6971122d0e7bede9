/*
 * Keeps process-wide registries of text assets, mounted sources and object templates, and builds
 * objects from those templates. A text lookup tries the built-in files, then asks the sources in
 * turn. The Instantiate overloads all end in Build, which creates a root, runs the template's
 * builder on it and then places it. Built roots point back to their template, so a template must
 * keep its address.
 */
#include "engine/resources/Resources.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<std::pair<int, Resources::Source>>& Sources() {
  // Being created on first use, the registry is ready even for callers that run during static
  // initialisation.
  static std::vector<std::pair<int, Resources::Source>> sources;
  return sources;
}

std::map<std::string, TextAsset, std::less<>>& TextAssets() {
  // std::less<> allows lookups by string_view without building a string.
  static std::map<std::string, TextAsset, std::less<>> assets;
  return assets;
}

std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>>& Templates() {
  static std::map<std::string, std::unique_ptr<ObjectTemplate>, std::less<>> templates;
  return templates;
}

std::string_view FileName(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

GameObject* Resources::Build(const ObjectTemplate& source, Transform* parent,
                             const Vector3* position, const Quaternion* rotation) {
  World& world = World::Current();
  // BeginBuild needs its EndBuild on both ways out, also when the builder throws.
  world.BeginBuild(parent ? &parent->GetGameObject().GetScene() : nullptr);
  // A template at "Props/Lamp" yields an object named "Lamp(Clone)".
  GameObject* root = GameObject::Create(std::string(FileName(source.path)) + "(Clone)");
  root->template_ = &source;
  try {
    if (source.build) source.build(*root);
  } catch (...) {
    world.EndBuild();
    throw;
  }
  // Parenting comes before placing: false keeps the local pose, so a world position set earlier
  // would shift with the parent.
  if (parent) root->GetTransform().SetParent(parent, false);
  if (position) root->GetTransform().SetPosition(*position);
  if (rotation) root->GetTransform().SetRotation(*rotation);
  world.EndBuild();
  return root;
}

namespace {

const ObjectTemplate& TemplateOf(const GameObject& original) {
  if (!original.SourceTemplate()) {
    throw std::invalid_argument("The object to instantiate was not built from a template");
  }
  return *original.SourceTemplate();
}

}  // namespace

void Resources::AddBuiltInFiles(std::span<const EmbeddedFile> files) {
  for (const EmbeddedFile& file : files) {
    const std::string_view key = WithoutExtension(file.path);
    // Files that differ only in extension share a key, and the last one added wins. The asset only
    // views the file's path and bytes, so both must outlive the registry.
    TextAssets()[std::string(key)] =
        TextAsset{WithoutExtension(FileName(file.path)), file.Text(), file.bytes};
  }
}

std::string_view Resources::WithoutExtension(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  const std::size_t dot = path.rfind('.');
  // A dot before the last slash belongs to a folder: "v1.2/readme" stays whole, while "a/b.c.json"
  // becomes "a/b.c".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
    return path;
  return path.substr(0, dot);
}

const TextAsset* Resources::LoadText(std::string_view path) {
  const std::string_view key = WithoutExtension(path);
  if (const auto it = TextAssets().find(key); it != TextAssets().end()) return &it->second;
  // A source must not mount or unmount anything while it is being asked, since that would change
  // the list under this loop.
  for (const auto& [id, source] : Sources()) {
    if (const TextAsset* found = source(key)) return found;
  }
  return nullptr;
}

int Resources::Mount(Source source) {
  // Ids start at 1 and are not reused, so an old id cannot unmount a later source.
  static int lastId = 0;
  Sources().emplace_back(++lastId, std::move(source));
  return lastId;
}

void Resources::Unmount(int id) {
  std::erase_if(Sources(), [id](const auto& entry) { return entry.first == id; });
}

void Resources::RegisterTemplate(std::string path, std::function<void(GameObject& root)> build) {
  // The key is a copy of the path, which leaves the original free to be moved into the template
  // below.
  auto& slot = Templates()[path];
  if (slot) {
    slot->build = std::move(build);  // re-registering replaces the builder, keeps the address
  } else {
    slot = std::make_unique<ObjectTemplate>(ObjectTemplate{std::move(path), std::move(build)});
  }
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view path) {
  const auto it = Templates().find(path);
  return it == Templates().end() ? nullptr : it->second.get();
}

GameObject* Instantiate(const ObjectTemplate& source, Transform* parent) {
  return Resources::Build(source, parent, nullptr, nullptr);
}

GameObject* Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Resources::Build(source, parent, &position, &rotation);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
  return Instantiate(TemplateOf(original), parent);
}

GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent) {
  return Instantiate(TemplateOf(original), position, rotation, parent);
}

}  // namespace engine
