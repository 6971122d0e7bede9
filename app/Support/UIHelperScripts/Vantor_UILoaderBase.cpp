/*
 * Keeps a spinner on screen while start requests are outstanding. StartLoader and StopLoader move
 * a count up and down, and only the change between hidden and shown touches the panel fade and the
 * turning sequence. Awake must build that sequence first, as both calls use it.
 */
#include "app/Support/UIHelperScripts/Vantor_UILoaderBase.h"

#include <algorithm>

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Support::UIHelperScripts {

using Extensions::Vantor_ComponentExtensions;

void Vantor_UILoaderBase::Awake() {
  Vantor_ComponentExtensions::Deactivate(LoaderText.Get());
  // Applied to root objects only; an overlay with a parent lives as long as that parent.
  if (!GetTransform().GetParent()) engine::DontDestroyOnLoad(&GetGameObject());
  BuildSpinner();
  RaiseCanvas();
  Vantor_UIPanel::Awake();
}

void Vantor_UILoaderBase::BuildSpinner() {
  MakeSpinner(false);
}

// The fields are read once, here. With the defaults, -45 and 0.1, each step turns the image by +45
// degrees, so eight steps make a full turn in about 0.8 seconds.
void Vantor_UILoaderBase::MakeSpinner(bool realTime) {
  if (!Loader) return;
  engine::Image& image = *Loader;
  _loadingSeq = engine::Sequence::Create()
                    .AppendInterval(DelayFactor)
                    .AppendCallback([&image, turn = -AngleIncreaseFactor] {
                      image.GetTransform().Rotate({0, 0, turn});
                    })
                    .SetLoops(-1)
                    .SetTarget(&image)
                    .SetUpdate(engine::UpdateType::Fixed, realTime)
                    .Pause();
}

void Vantor_UILoaderBase::StartLoader() {
  ++_LoaderTriggerCount;
  HideTextsOnStart();
  // A further start only adds to the count and hides the text.
  if (isLoaderOn) return;
  RaiseCanvas();
  isLoaderOn = true;
  ActivatePanel();
  _loadingSeq.Restart();
}

void Vantor_UILoaderBase::StopLoader(bool forceStop) {
  // Held at zero, so a surplus stop cannot cancel a later start.
  _LoaderTriggerCount = std::max(_LoaderTriggerCount - 1, 0);
  if (_LoaderTriggerCount > 0 && !forceStop) return;
  isLoaderOn = false;
  _loadingSeq.Pause();
  DeactivatePanel();
  Vantor_ComponentExtensions::Deactivate(LoaderText.Get());
}

void Vantor_UILoaderBase::SetText(const std::string& inText) {
  Vantor_ComponentExtensions::Activate(LoaderText.Get());
  Vantor_ComponentExtensions::SetText(LoaderText.Get(), inText);
}

void Vantor_UILoaderBase::HideTextsOnStart() {
  Vantor_ComponentExtensions::Deactivate(LoaderText.Get());
}

}  // namespace Support::UIHelperScripts
