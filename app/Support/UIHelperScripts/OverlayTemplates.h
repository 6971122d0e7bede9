#pragma once

namespace Support::UIHelperScripts {

// The object templates of the overlays: "Loaders/Loader", "Loaders/SplashLoader",
// "Loaders/UISceneLoader", "PopUpBox" and "Toast". Register once at start, before any overlay's
// Instance().
class OverlayTemplates {
 public:
  static void Register();
};

}  // namespace Support::UIHelperScripts
