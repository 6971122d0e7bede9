/*
 * Reads the settings from a JSON text asset on the first call to Instance and keeps them for the
 * rest of the run. A missing asset gives the defaults silently, an unreadable one with a warning.
 */
#include "app/Support/Utils/GameSettings.h"

#include "app/Support/Utils/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Support {
namespace {

GameSettings Load() {
  const engine::TextAsset* asset = engine::Resources::LoadText(GameSettings::GameSettingsAssetName);
  if (!asset) return {};
  try {
    return GameSettings::FromJson(asset->text);
  } catch (const std::exception& error) {
    engine::Log::Warning("GameSettings unreadable, using defaults: {}", error.what());
    return {};
  }
}

}  // namespace

const GameSettings& GameSettings::Instance() {
  // A function-local static is initialised once, even with several threads calling, so later
  // changes to the asset go unnoticed.
  static const GameSettings instance = Load();
  return instance;
}

GameSettings GameSettings::FromJson(std::string_view text) {
  const auto json = nlohmann::json::parse(text);
  const Extensions::JsonFields fields(json);
  // Filled as a local value, so an exception part-way leaves Load with complete defaults and not a
  // mix.
  GameSettings settings;
  fields.Read("DebugMode", settings.DebugMode);
  fields.Read("EmulateGSLogin", settings.EmulateGSLogin);
  // Without this group the end points keep their defaults.
  if (const auto* endPoints = fields.Find("EndPoints")) {
    const Extensions::JsonFields inner(*endPoints);
    inner.Read("VersionEndPoint", settings.EndPoints.VersionEndPoint);
    inner.Read("ConfigEndPoint", settings.EndPoints.ConfigEndPoint);
  }
  fields.Read("InStreamingAsset", settings.InStreamingAsset);
  fields.Read("JsonSaveType", settings.JsonSaveType);
  if (const auto* keystore = fields.Find("Keystore")) {
    const Extensions::JsonFields inner(*keystore);
    inner.Read("Password", settings.Keystore.Password);
    inner.Read("AliasName", settings.Keystore.AliasName);
    inner.Read("AliasPassword", settings.Keystore.AliasPassword);
  }
  fields.Read("SaveDataAsJson", settings.SaveDataAsJson);
  int service = 0;
  fields.Read("ServiceType", service);
  // Just 1 selects GameSparks; 0, 2 or another number gives None.
  settings.ServiceType = service == 1 ? EService::GameSparks : EService::None;
  return settings;
}

}  // namespace Support
