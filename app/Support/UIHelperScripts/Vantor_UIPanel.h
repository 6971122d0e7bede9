/*
 * Declares the common base of the panels: public switches and callbacks that screens set, virtual
 * hooks that derived panels override, and protected references reached through getters. A remote
 * image, for example, fills in the visibility hooks, while a popup box shows itself with
 * ActivatePanel, leaves with DeactivatePanel and hangs its closing work on CallBackOnDeactivate.
 * The popup box's own Awake ends by calling the one declared here.
 */
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

namespace Support::UIHelperScripts {

class Vantor_UIScrollable;
class Vantor_UIViewController;

// A UI region that fades its canvas group in and out in real time, takes input only while fully
// shown, raises its ready and done callbacks around each fade and sends its back buttons to the
// view controller of its canvas.
class Vantor_UIPanel : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  std::vector<engine::Ref<engine::Button>> BackButtons;
  Callback CallBackOnActivate;
  // Holds one function, so a plain assignment drops the step that was waiting. Code that adds a
  // step captures the old value and calls it first, as the popup box does when it closes.
  Callback CallBackOnDeactivate;
  Callback CallBackOnReadyToActivate;
  Callback CallBackOnReadyToDeactivate;
  bool CheckForVisiblity = false;
  bool CheckOnlyBoundsVisibility = false;
  std::vector<engine::Ref<Vantor_UIPanel>> ChildUIPanelCache;
  engine::Ref<Vantor_UIScrollable> ContentHolder;
  engine::Vector3 curPos;
  bool DestroyOnBack = false;
  bool DisableObjectOnDeactivation = false;
  bool DisableOnBack = false;
  float FadeInTime = 0.2f;
  float FadeOutTime = 0.2f;
  bool isActiveOnStart = true;
  bool isButton = false;
  bool isDirty = true;
  bool IsPanelActive = false;
  bool isToggle = false;
  bool IsVisible = false;
  engine::Vector3 lastPos;
  engine::Event<> OnActivate;
  Callback OnBecomeInvisible;
  Callback OnBecomeVisible;
  engine::Event<> OnDeactivate;
  engine::Event<> OnReadyToActivate;
  engine::Event<> OnReadyToDeactivate;
  engine::Ref<engine::Text> PanelTitle;
  float prevAlpha = 0;

  void Awake() override;
  virtual engine::Tween ShowAnimation();
  virtual engine::Tween HideAnimation();
  // Empty by default, so a panel that doesn't care about visibility needs no override. The remote
  // image starts its delayed load here and gives up the download in OnInvisible.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}
  void Update() override;
  // An override must cast each value to the exact type that was stored, since std::any does no
  // conversions.
  virtual void SetBasicData(const std::map<std::string, std::any>& /*data*/) {}
  virtual void PressBack();

  engine::CanvasGroup& GetCanvasGroup();
  void SetCanvasGroup(engine::CanvasGroup* group);
  engine::RectTransform* GetRect();
  void SetRect(engine::RectTransform* rect);
  // Can be null, so callers test it before measuring. The popup box takes its size from this
  // rectangle and keeps its present size without one.
  engine::RectTransform* GetParentRect();
  void SetParentRect(engine::RectTransform* rect);
  engine::Canvas* GetCanvas();
  void SetCanvas(engine::Canvas* canvas);
  engine::Toggle* GetToggle();
  void SetToggle(engine::Toggle* toggle);
  engine::Button* GetButton();
  void SetButton(engine::Button* button);
  Vantor_UIViewController& ViewController();

  void ActivatePanel();
  void DeactivatePanel();
  void ActivateControl();
  void DeactivateControl();
  void OnToggle(bool isOn);
  void OnToggleOpposite(bool isOn);
  void OnToggleSwitch();
  bool IsAlphaOn();
  bool IsMoving();
  bool HasAlphaChanged();
  void CacheUIPanels();
  void GetChildUIPanels(const engine::GameObject& go);

 protected:
  engine::Ref<engine::Button> _Button;
  engine::Ref<engine::Canvas> _Canvas;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::Ref<engine::RectTransform> _ParentRect;
  bool _pressedBack = false;
  engine::Ref<engine::RectTransform> _Rect;
  engine::Ref<engine::Toggle> _Toggle;
  engine::Ref<Vantor_UIViewController> _viewController;

 private:
  std::string TweenId(const char* transition) const;
  void OnFadeInDone();
  void OnFadeOutDone();
  bool OverlapsScreen();
  void ShowVisibility(bool visible);
};

}  // namespace Support::UIHelperScripts
