#pragma once

#include <string>

#include "app/Support/UIHelperScripts/Vantor_UIOverlay.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Support::UIHelperScripts {

// A spinner overlay that stays up while any start request is outstanding: it turns its Loader
// image a step every DelayFactor seconds while shown, with an optional line of text.
class Vantor_UILoaderBase : public Vantor_UIOverlay {
 public:
  float AngleIncreaseFactor = -45;
  float DelayFactor = 0.1f;
  bool isLoaderOn = false;
  engine::Ref<engine::Image> Loader;
  engine::Ref<engine::Text> LoaderText;

  void Awake() override;
  void StartLoader();
  // Hides the spinner once every start has been stopped, or at once when forced; a forced stop
  // leaves the outstanding count as it is.
  void StopLoader(bool forceStop = false);
  int LoaderTriggerCount() const { return _LoaderTriggerCount; }
  // Shows the loader text and sets it.
  void SetText(const std::string& inText);

 protected:
  explicit Vantor_UILoaderBase(int sortingOrder) : Vantor_UIOverlay(sortingOrder) {}
  virtual void BuildSpinner();
  // A paused endless sequence of steps; realTime: the fixed step in unscaled time.
  void MakeSpinner(bool realTime);
  virtual void HideTextsOnStart();

  int _LoaderTriggerCount = 0;
  engine::Tween _loadingSeq;
};

}  // namespace Support::UIHelperScripts
