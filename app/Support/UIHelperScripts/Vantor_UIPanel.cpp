/*
 * Fades a panel in and out through its CanvasGroup and tells listeners when each transition starts
 * and ends. ActivatePanel and DeactivatePanel kill the opposite fade by id before starting their
 * own; input comes on at the end of a fade-in and goes off at the start of a fade-out. Separately,
 * Update compares the panel with the canvas rectangle and passes visibility changes on to the
 * cached child panels. Components are looked up on first use and then kept.
 */
#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"

#include <algorithm>

#include "app/Games/Shared/ExtentionMethods.h"
#include "app/Support/UIHelperScripts/RectOverlap.h"
#include "app/Support/UIHelperScripts/Vantor_UIViewController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace Support::UIHelperScripts {

namespace {

using Games::Shared::ExtentionMethods;

// The callback may replace or clear itself while it runs, so it runs from a copy.
void Raise(const Vantor_UIPanel::Callback& callback) {
  if (const auto copy = callback) copy();
}

}  // namespace

void Vantor_UIPanel::Awake() {
  if (isActiveOnStart) {
    ActivatePanel();
  } else {
    // Set at once, so the panel does not show at its authored alpha while the hide transition
    // runs.
    GetCanvasGroup().SetAlpha(0);
    DeactivatePanel();
  }
  for (const auto& button : BackButtons) {
    if (!button) continue;
    // Listeners added to a back button before this point are dropped; PressBack becomes its only
    // action.
    button->onClick.Clear();
    button->onClick.Add([self = engine::Ref<Vantor_UIPanel>(this)] {
      if (self) self->PressBack();
    });
  }
  // Starting values for IsMoving and HasAlphaChanged, which report differences from the last
  // recorded state.
  lastPos = GetTransform().Position();
  prevAlpha = GetCanvasGroup().Alpha();
}

// Returned to ActivatePanel, which attaches the callbacks, the id and the update mode.
engine::Tween Vantor_UIPanel::ShowAnimation() {
  return engine::DOFade(GetCanvasGroup(), 1, FadeInTime);
}

engine::Tween Vantor_UIPanel::HideAnimation() {
  return engine::DOFade(GetCanvasGroup(), 0, FadeOutTime);
}

void Vantor_UIPanel::Update() {
  if (!CheckForVisiblity) return;
  const bool visible = OverlapsScreen() && IsAlphaOn();
  // Acts on changes only, so the handlers do not run again each frame while the state holds.
  if (visible != IsVisible) ShowVisibility(visible);
}

void Vantor_UIPanel::PressBack() {
  ViewController().Back();
  // Remembers that Back caused the closing until OnFadeOutDone uses the flag up or ActivatePanel
  // clears it.
  _pressedBack = true;
}

// Adds a group when the object has none, which is why it can return a reference. Setting the group
// to null makes the next call look again.
engine::CanvasGroup& Vantor_UIPanel::GetCanvasGroup() {
  if (!_CanvasGroup) {
    auto* own = GetComponent<engine::CanvasGroup>();
    _CanvasGroup = own ? own : GetGameObject().AddComponent<engine::CanvasGroup>();
  }
  return *_CanvasGroup;
}

void Vantor_UIPanel::SetCanvasGroup(engine::CanvasGroup* group) {
  _CanvasGroup = group;
}

engine::RectTransform* Vantor_UIPanel::GetRect() {
  if (!_Rect) _Rect = GetComponent<engine::RectTransform>();
  return _Rect.Get();
}

void Vantor_UIPanel::SetRect(engine::RectTransform* rect) {
  _Rect = rect;
}

// Despite the name, this is the rectangle of the canvas from GetCanvas, not of the direct parent;
// it is null when there is no canvas.
engine::RectTransform* Vantor_UIPanel::GetParentRect() {
  if (!_ParentRect) {
    if (engine::Canvas* canvas = GetCanvas()) _ParentRect = &canvas->GetRectTransform();
  }
  return _ParentRect.Get();
}

void Vantor_UIPanel::SetParentRect(engine::RectTransform* rect) {
  _ParentRect = rect;
}

engine::Canvas* Vantor_UIPanel::GetCanvas() {
  // The root object's own canvas comes first: the search starts at the root.
  if (!_Canvas) {
    _Canvas = GetTransform().GetRoot().GetGameObject().GetComponentInChildren<engine::Canvas>(true);
  }
  return _Canvas.Get();
}

void Vantor_UIPanel::SetCanvas(engine::Canvas* canvas) {
  _Canvas = canvas;
}

// Looks up or adds a toggle only when isToggle is set; otherwise the result is whatever SetToggle
// stored, or null.
engine::Toggle* Vantor_UIPanel::GetToggle() {
  if (isToggle && !_Toggle) {
    auto* own = GetComponent<engine::Toggle>();
    _Toggle = own ? own : GetGameObject().AddComponent<engine::Toggle>();
  }
  return _Toggle.Get();
}

void Vantor_UIPanel::SetToggle(engine::Toggle* toggle) {
  _Toggle = toggle;
}

engine::Button* Vantor_UIPanel::GetButton() {
  if (isButton && !_Button) {
    auto* own = GetComponent<engine::Button>();
    _Button = own ? own : GetGameObject().AddComponent<engine::Button>();
  }
  return _Button.Get();
}

void Vantor_UIPanel::SetButton(engine::Button* button) {
  _Button = button;
}

// Lives on the root object, so the panels under one root share one controller.
Vantor_UIViewController& Vantor_UIPanel::ViewController() {
  if (!_viewController) {
    engine::GameObject& root = GetTransform().GetRoot().GetGameObject();
    auto* found = root.GetComponent<Vantor_UIViewController>();
    _viewController = found ? found : root.AddComponent<Vantor_UIViewController>();
  }
  return *_viewController;
}

// The instance id keeps panels apart: panel 42 uses "42Activate" and "42Deactivate", so killing a
// fade leaves other panels' fades running.
std::string Vantor_UIPanel::TweenId(const char* transition) const {
  return std::to_string(GetInstanceID()) + transition;
}

void Vantor_UIPanel::ActivatePanel() {
  ExtentionMethods::Activate(GetGameObject());
  CacheUIPanels();
  // A hide still running would pull alpha towards 0 against the new fade and then report the panel
  // as closed.
  engine::Tweens::Kill(TweenId("Deactivate"));
  // The tween can outlive the panel, so its callbacks hold a Ref and test it before use.
  const engine::Ref<Vantor_UIPanel> self = this;
  ShowAnimation()
      .OnStart([self] {
        if (!self) return;
        Raise(self->CallBackOnReadyToActivate);
        self->OnReadyToActivate.Invoke();
      })
      .OnComplete([self] {
        if (self) self->OnFadeInDone();
      })
      .SetId(TweenId("Activate"))
      .SetUpdate(engine::UpdateType::Normal, true);
  _pressedBack = false;
}

// Control is given before the listeners run, so they find the panel interactive and IsPanelActive
// true.
void Vantor_UIPanel::OnFadeInDone() {
  IsVisible = true;
  ActivateControl();
  Raise(CallBackOnActivate);
  OnActivate.Invoke();
}

// Control is withdrawn when the fade starts, so a panel that is fading out takes no more input.
// Like the show fade, it runs in unscaled time.
void Vantor_UIPanel::DeactivatePanel() {
  CacheUIPanels();
  engine::Tweens::Kill(TweenId("Activate"));
  const engine::Ref<Vantor_UIPanel> self = this;
  HideAnimation()
      .OnStart([self] {
        if (!self) return;
        self->DeactivateControl();
        Raise(self->CallBackOnReadyToDeactivate);
        self->OnReadyToDeactivate.Invoke();
      })
      .OnComplete([self] {
        if (self) self->OnFadeOutDone();
      })
      .SetId(TweenId("Deactivate"))
      .SetUpdate(engine::UpdateType::Normal, true);
}

void Vantor_UIPanel::OnFadeOutDone() {
  // Listeners run while IsVisible is still true.
  Raise(CallBackOnDeactivate);
  OnDeactivate.Invoke();
  IsVisible = false;
  if (!_pressedBack) return;
  // Cleared before DeactivatePanel, whose own fade ends in this method again and then stops at the
  // return above.
  _pressedBack = false;
  if (DisableOnBack) DeactivatePanel();
  if (DestroyOnBack) engine::Destroy(&GetGameObject());
}

void Vantor_UIPanel::ActivateControl() {
  GetCanvasGroup().SetInteractable(true);
  GetCanvasGroup().SetBlocksRaycasts(true);
  IsPanelActive = true;
}

void Vantor_UIPanel::DeactivateControl() {
  GetCanvasGroup().SetInteractable(false);
  GetCanvasGroup().SetBlocksRaycasts(false);
  IsPanelActive = false;
  if (DisableObjectOnDeactivation) ExtentionMethods::Deactivate(GetGameObject());
}

void Vantor_UIPanel::OnToggle(bool isOn) {
  isOn ? ActivatePanel() : DeactivatePanel();
}

void Vantor_UIPanel::OnToggleOpposite(bool isOn) {
  OnToggle(!isOn);
}

// Goes by IsPanelActive, which turns true at the end of a fade-in and false at the start of a
// fade-out.
void Vantor_UIPanel::OnToggleSwitch() {
  OnToggle(!IsPanelActive);
}

// With CheckOnlyBoundsVisibility set, a fully transparent panel still counts as visible if its
// bounds are on screen.
bool Vantor_UIPanel::IsAlphaOn() {
  return CheckOnlyBoundsVisibility || GetCanvasGroup().Alpha() > 0;
}

// Each call records the position, so a second call without movement in between returns false.
// HasAlphaChanged works the same way.
bool Vantor_UIPanel::IsMoving() {
  const engine::Vector3 position = GetTransform().Position();
  if (position == lastPos) return false;
  lastPos = position;
  return true;
}

bool Vantor_UIPanel::HasAlphaChanged() {
  const float alpha = GetCanvasGroup().Alpha();
  if (alpha == prevAlpha) return false;
  prevAlpha = alpha;
  return true;
}

void Vantor_UIPanel::CacheUIPanels() {
  // The children are scanned once per dirty mark; panels added later are missed until isDirty is
  // set again.
  if (!isDirty) return;
  ChildUIPanelCache.clear();
  GetChildUIPanels(GetGameObject());
  isDirty = false;
}

void Vantor_UIPanel::GetChildUIPanels(const engine::GameObject& go) {
  for (engine::Transform* child : go.GetTransform().Children()) {
    auto* panel = child->GetGameObject().GetComponent<Vantor_UIPanel>();
    // The walk does not go below a child without a panel, so a panel nested under a plain object
    // is not collected.
    if (!panel) continue;
    ChildUIPanelCache.emplace_back(panel);
    GetChildUIPanels(child->GetGameObject());
  }
}

// Against the root canvas's rectangle, in its own units.
bool Vantor_UIPanel::OverlapsScreen() {
  const engine::RectTransform* screenRect = GetParentRect();
  return screenRect && OverlapsRect(GetGameObject(), *screenRect, false);
}

void Vantor_UIPanel::ShowVisibility(bool visible) {
  IsVisible = visible;
  CacheUIPanels();
  // Iterates over a copy, because a handler may cause the cache to be rebuilt; entries destroyed
  // meanwhile are skipped.
  for (const auto& child : std::vector(ChildUIPanelCache)) {
    if (!child) continue;
    // Children take over this panel's state without a check of their own bounds or alpha, and are
    // told before the panel itself.
    child->IsVisible = visible;
    Raise(visible ? child->OnBecomeVisible : child->OnBecomeInvisible);
    visible ? child->OnVisible() : child->OnInvisible();
  }
  visible ? OnVisible() : OnInvisible();
  Raise(visible ? OnBecomeVisible : OnBecomeInvisible);
}

}  // namespace Support::UIHelperScripts
