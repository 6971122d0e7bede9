#pragma once

#include <string>

#include "app/Support/UIHelperScripts/OverlayInstance.h"
#include "app/Support/UIHelperScripts/Vantor_UILoaderBase.h"

namespace engine {
class Slider;
}

namespace Support::UIHelperScripts {

// The start-up spinner, with a progress bar and a content version line; it spins in real time.
class Vantor_UISplashLoader : public Vantor_UILoaderBase,
                              public OverlayInstance<Vantor_UISplashLoader> {
 public:
  static constexpr const char* kContainerName = "LoaderContainer";
  static constexpr const char* kTemplatePath = "Loaders/SplashLoader";
  static constexpr bool kSpawnedByInstance = false;

  engine::Ref<engine::Slider> LoaderSlider;
  engine::Ref<engine::Text> VersionText;

  Vantor_UISplashLoader() : Vantor_UILoaderBase(1000) {}

  void Awake() override;
  // progress as shown on the bar, and as text followed by "%".
  void SetLoadingProgress(float progress);
  void SetVersion(const std::string& versionInfo);

 protected:
  void BuildSpinner() override;
  void HideTextsOnStart() override;
};

}  // namespace Support::UIHelperScripts
