/*
 * Keeps the opened panels in a stack whose back is the current one. Activate adds a panel or moves
 * it to the back, and Back undoes the newest entry according to its view kind. Removals go through
 * DropTop or, for a panel opened again, through Activate, and Landed passes the outcome to the
 * listener.
 */
#include "app/Support/UIHelperScripts/Vantor_UIViewController.h"

#include <algorithm>

#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"
#include "engine/core/Log.h"

namespace Support::UIHelperScripts {

void Vantor_UIViewController::Activate(Vantor_UIPanel* panel, UIType type,
                                       std::function<void()> callBack) {
  if (!panel) return;
  if (!mPanelStack.empty() && mPanelStack.back().mPanel.Get() == panel) return;
  switch (type) {
    case UIType::StackedView:
      Landed(false);
      break;
    case UIType::BaseView:
      Landed(true);
      break;
    case UIType::NormalView:
      Landed(false);
      if (!mPanelStack.empty() && mPanelStack.back().mPanel)
        mPanelStack.back().mPanel->DeactivatePanel();
      break;
  }
  const ViewInformation entry(panel, type);
  // A panel is listed once: activating A over A, B, C gives B, C, A. Entries compare by panel
  // alone, so the old one is found even under another view kind.
  if (const auto found = std::ranges::find(mPanelStack, entry); found != mPanelStack.end())
    mPanelStack.erase(found);
  mPanelStack.push_back(entry);
  panel->ActivatePanel();
  if (callBack) callBack();
}

void Vantor_UIViewController::Back() {
  if (mPanelStack.empty()) return;
  switch (mPanelStack.back().mType) {
    case UIType::StackedView:
      engine::Log::Info("Deactivated Stacked Panel");
      DropTop();
      Landed(mPanelStack.size() == 1);
      break;
    case UIType::NormalView:
      engine::Log::Info("Deactivated A Normal View");
      DropTop();
      if (mPanelStack.empty()) return;
      // Activating a normal view hid the panel beneath it, so that panel has to be shown again
      // here.
      if (mPanelStack.back().mPanel) mPanelStack.back().mPanel->ActivatePanel();
      Landed(mPanelStack.back().mType == UIType::BaseView && mPanelStack.size() == 1);
      break;
    case UIType::BaseView:
      engine::Log::Info("Flushing All Views");
      Flush();
      break;
  }
}

void Vantor_UIViewController::ShowBaseView() {
  while (!mPanelStack.empty() && mPanelStack.back().mType != UIType::BaseView) DropTop();
  Landed(true);
}

void Vantor_UIViewController::Flush() {
  while (!mPanelStack.empty()) DropTop();
}

void Vantor_UIViewController::Landed(bool onLastPanel) {
  // Calling a copy keeps the running function alive if the listener replaces OnLandedOnLastPanel.
  if (const auto callback = OnLandedOnLastPanel) callback(onLastPanel);
}

// A panel destroyed while it was listed only leaves its entry.
void Vantor_UIViewController::DropTop() {
  // The reference is copied because pop_back destroys the entry, and the entry goes first so that
  // code run by the deactivation finds the panel already unlisted.
  const engine::Ref<Vantor_UIPanel> top = mPanelStack.back().mPanel;
  mPanelStack.pop_back();
  if (top) top->DeactivatePanel();
}

}  // namespace Support::UIHelperScripts
