/*
 * Parses the manifest out of a bundle's unpacked files and checks it entry by entry, throwing at
 * the first fault. Description files are only checked for presence here; their content is not
 * parsed, nor are scene names looked up.
 */
#include "engine/bundles/BundleManifest.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing key gives an empty string, while a key present with an empty text throws. To the
// caller, empty therefore means absent.
std::string TextField(const nlohmann::json& entry, const char* key) {
  const auto it = entry.find(key);
  if (it == entry.end()) return {};
  if (!it->is_string() || it->get_ref<const std::string&>().empty())
    throw BundleError(fmt::format("manifest: \"{}\" is not a text", key));
  return it->get<std::string>();
}

}  // namespace

BundleManifest BundleManifest::Read(const BundleArchive::Files& files) {
  const auto file = files.find(FileName);
  if (file == files.end()) throw BundleError("the bundle has no manifest.json");
  // With exceptions turned off, malformed JSON gives a discarded value, which the is_object test
  // below refuses.
  const auto json = nlohmann::json::parse(file->second, nullptr, false);
  if (!json.is_object() || !json.contains("scenes") || !json["scenes"].is_array())
    throw BundleError("manifest: not an object with a \"scenes\" list");
  BundleManifest manifest;
  for (const auto& entry : json["scenes"]) {
    if (!entry.is_object()) throw BundleError("manifest: a scene entry is not an object");
    ScenePath scene{TextField(entry, "path"), TextField(entry, "scene"),
                    TextField(entry, "description")};
    if (scene.path.empty()) throw BundleError("manifest: a scene entry has no path");
    // Equal emptiness means both are absent or both are given, so exactly one of the two passes.
    if (scene.scene.empty() == scene.description.empty())
      throw BundleError(fmt::format(
          "manifest: '{}' names neither or both a scene and a description", scene.path));
    if (!scene.description.empty() && !files.contains(scene.description))
      throw BundleError(
          fmt::format("manifest: the description '{}' is not in the bundle", scene.description));
    manifest.scenes.push_back(std::move(scene));
  }
  return manifest;
}

}  // namespace engine
