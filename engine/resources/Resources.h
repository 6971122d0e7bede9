#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/resources/EmbeddedFile.h"

namespace engine {

class GameObject;
class Transform;

// A stored object description: its builder fills a fresh root object (named after the
// template) with components and children.
struct ObjectTemplate {
  std::string path;
  std::function<void(GameObject& root)> build;
};

// A built-in text asset: the bytes of an embedded file.
struct TextAsset {
  std::string_view name;  // the file name without folder and extension
  std::string_view text;
  std::span<const unsigned char> bytes;
};

// Built-in resources of the process: text assets compiled into the binary and registered
// object templates, both found by path without extension ("Configurations/session_config").
struct Resources {
  static void AddBuiltInFiles(std::span<const EmbeddedFile> files);
  // Built-in files first, then the mounted sources in the order mounted.
  static const TextAsset* LoadText(std::string_view path);

  // Further files found by path without extension while mounted (a loaded asset bundle).
  using Source = std::function<const TextAsset*(std::string_view pathWithoutExtension)>;
  static int Mount(Source source);
  static void Unmount(int id);
  static std::string_view WithoutExtension(std::string_view path);

  static void RegisterTemplate(std::string path, std::function<void(GameObject& root)> build);
  static const ObjectTemplate* LoadTemplate(std::string_view path);

  // Instantiation, below, goes through here.
  static GameObject* Build(const ObjectTemplate& source, Transform* parent, const Vector3* position,
                           const Quaternion* rotation);
};

// Builds a new object tree from the template, under parent when given (keeping the
// template's local pose), or at a world position and rotation.
GameObject* Instantiate(const ObjectTemplate& source, Transform* parent = nullptr);
GameObject* Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// From an object built from a template: builds that template anew.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);

}  // namespace engine
