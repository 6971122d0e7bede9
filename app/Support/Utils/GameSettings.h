#pragma once

#include <string>

namespace Support {

// The project's settings asset: the built-in JSON resource "GameSettings" (keys matched
// without regard to case), or all switches off and texts empty when there is none.
struct GameSettings {
  struct EEndPoints {
    std::string VersionEndPoint;
    std::string ConfigEndPoint;
  };
  struct KeystoreData {
    std::string Password;
    std::string AliasName;
    std::string AliasPassword;
  };
  enum class EService { None = 0, GameSparks = 1 };

  static constexpr const char* GameSettingsAssetName = "GameSettings";
  static constexpr const char* GameSettingsPath = "Resources";
  static constexpr const char* GameSettingsAssetExtension = ".asset";

  bool DebugMode = false;
  bool EmulateGSLogin = false;
  EEndPoints EndPoints;
  bool InStreamingAsset = false;
  int JsonSaveType = 0;
  KeystoreData Keystore;
  bool SaveDataAsJson = false;
  EService ServiceType = EService::None;

  // Loaded on first use and kept for the process.
  static const GameSettings& Instance();
  // Throws nlohmann::json's error for text that is not a settings object.
  static GameSettings FromJson(std::string_view text);
};

}  // namespace Support
