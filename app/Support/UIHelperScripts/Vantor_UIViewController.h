#pragma once

#include <cstddef>
#include <functional>
#include <list>

#include "app/Support/UIHelperScripts/UIType.h"
#include "engine/scene/Behaviour.h"

namespace Support::UIHelperScripts {

class Vantor_UIPanel;

// The panels opened on one canvas, newest last, and what Back does with them.
class Vantor_UIViewController : public engine::Behaviour {
 public:
  struct ViewInformation {
    engine::Ref<Vantor_UIPanel> mPanel;
    UIType mType = UIType::NormalView;

    ViewInformation() = default;
    ViewInformation(Vantor_UIPanel* panel, UIType type) : mPanel(panel), mType(type) {}
    // The same panel, whatever the view kind.
    bool operator==(const ViewInformation& other) const { return mPanel == other.mPanel; }
  };

  std::list<ViewInformation> mPanelStack;
  // True when Back or a base view has left only the base view showing.
  std::function<void(bool)> OnLandedOnLastPanel;

  void Activate(Vantor_UIPanel* panel, UIType type = UIType::NormalView,
                std::function<void()> callBack = {});
  void Back();
  void ShowBaseView();
  void Flush();

 private:
  void Landed(bool onLastPanel);
  void DropTop();
};

}  // namespace Support::UIHelperScripts

template <>
struct std::hash<Support::UIHelperScripts::Vantor_UIViewController::ViewInformation> {
  std::size_t operator()(
      const Support::UIHelperScripts::Vantor_UIViewController::ViewInformation& info) const {
    return std::hash<const void*>{}(info.mPanel.Get());
  }
};
