/*
 * Drives the start-up loader: progress goes to the slider, when there is one, and to the text,
 * while the version line is hidden at the start and appears once SetVersion is called.
 */
#include "app/Support/UIHelperScripts/Vantor_UISplashLoader.h"

#include <fmt/format.h>

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Support::UIHelperScripts {

using Extensions::Vantor_ComponentExtensions;

void Vantor_UISplashLoader::Awake() {
  Claim(*this);
  Vantor_UILoaderBase::Awake();
}

void Vantor_UISplashLoader::SetLoadingProgress(float progress) {
  if (LoaderSlider) LoaderSlider->SetValue(progress);
  // The number is printed unscaled, so 42.5 reads "42.5%"; a fraction such as 0.5 would read
  // "0.5%".
  SetText(fmt::format("{}%", progress));
}

void Vantor_UISplashLoader::SetVersion(const std::string& versionInfo) {
  Vantor_ComponentExtensions::Activate(VersionText.Get());
  Vantor_ComponentExtensions::SetText(VersionText.Get(), "Content Version: " + versionInfo);
}

void Vantor_UISplashLoader::BuildSpinner() {
  if (LoaderSlider) LoaderSlider->SetValue(0);
  RaiseCanvas();
  MakeSpinner(true);
}

void Vantor_UISplashLoader::HideTextsOnStart() {
  Vantor_UILoaderBase::HideTextsOnStart();
  Vantor_ComponentExtensions::Deactivate(VersionText.Get());
}

}  // namespace Support::UIHelperScripts
