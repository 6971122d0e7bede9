#pragma once

#include <utility>

#include "app/Support/UIHelperScripts/Vantor_UIPanel.h"

namespace Support::UIHelperScripts {

// A list row that keeps the data it shows; subclasses draw it in UpdateUI.
template <typename T>
class Vantor_UITemplateUnit : public Vantor_UIPanel {
 public:
  T mData{};

  virtual void UpdateUI() {}
  virtual void SetData(T data) {
    mData = std::move(data);
    UpdateUI();
  }
  virtual void FlushUI() {}
};

}  // namespace Support::UIHelperScripts
