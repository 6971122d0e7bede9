#pragma once

#include "app/Support/UIHelperScripts/OverlayInstance.h"
#include "app/Support/UIHelperScripts/Vantor_UILoaderBase.h"

namespace Support::UIHelperScripts {

// The busy spinner shown over any screen while work is outstanding.
class Vantor_UILoader : public Vantor_UILoaderBase, public OverlayInstance<Vantor_UILoader> {
 public:
  static constexpr const char* kContainerName = "LoaderContainer";
  static constexpr const char* kTemplatePath = "Loaders/Loader";
  static constexpr bool kSpawnedByInstance = true;

  Vantor_UILoader() : Vantor_UILoaderBase(1000) {}

  void Awake() override;
};

}  // namespace Support::UIHelperScripts
