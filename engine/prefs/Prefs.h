#pragma once

#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

// The static face app code uses: Prefs::GetString("uid"), Prefs::SetInt("BestScore", 3),
// Prefs::Save(). The engine installs its store with Use.
struct Prefs {
  static void Use(PreferenceStore* store);  // nullptr detaches
  static PreferenceStore& Store();          // throws std::logic_error when none is installed

  static std::string GetString(std::string_view key, std::string_view fallback = "") {
    return Store().GetString(key, fallback);
  }
  static int GetInt(std::string_view key, int fallback = 0) {
    return Store().GetInt(key, fallback);
  }
  static float GetFloat(std::string_view key, float fallback = 0) {
    return Store().GetFloat(key, fallback);
  }
  static void SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
  }
  static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }
};

}  // namespace engine
