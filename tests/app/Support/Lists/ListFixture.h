#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/Support/UIHelperScripts/Vantor_UIScrollable.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"

namespace lists_testing {

using Support::UIHelperScripts::Vantor_UIScrollable;
using Items = std::vector<std::string>;

inline Items MakeItems(int count) {
  Items items;
  for (int i = 0; i < count; ++i) items.push_back("item" + std::to_string(i));
  return items;
}

// A scroll view as the editor makes one, under a root canvas: a viewport filling it, cut by a
// mask, holding the content at its top-left corner, as large as the viewport to begin with.
class ListTest : public testing_support::EngineTest {
 protected:
  template <typename List = Vantor_UIScrollable>
  List& MakeList(engine::Vector2 viewSize, bool vertical) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::RectTransform::Ensure(*canvas);
    canvas->AddComponent<engine::Canvas>();

    engine::GameObject* view = engine::GameObject::Create("ScrollView");
    view->GetTransform().SetParent(&canvas->GetTransform(), false);
    engine::RectTransform::Ensure(*view).SetSizeDelta(viewSize);
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(vertical);
    scroll->SetHorizontal(!vertical);
    // Constant speed while a test scrolls, and no spring at the ends.
    scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
    scroll->SetDecelerationRate(1);

    viewport = Stretched("Viewport", *view);
    viewport->GetGameObject().AddComponent<engine::RectMask2D>();
    content = Stretched("Content", viewport->GetGameObject());
    scroll->SetViewport(viewport);
    scroll->SetContent(content);
    return *view->AddComponent<List>();
  }

  // A template of rows of the given size with a text, drawn with the item of their index.
  void UseRows(Vantor_UIScrollable& list, engine::Vector2 rowSize) {
    engine::Resources::RegisterTemplate("Lists/Row", [rowSize](engine::GameObject& row) {
      engine::RectTransform::Ensure(row).SetSizeDelta(rowSize);
      row.AddComponent<engine::Text>();
    });
    engine::GameObject* rowTemplate =
        engine::Instantiate(*engine::Resources::LoadTemplate("Lists/Row"));
    rowTemplate->SetActive(false);
    list.SetTemplate(*rowTemplate)
        .SetFunction([this](const std::any& data, int index, engine::GameObject& row) {
          ++draws;
          row.GetComponent<engine::Text>()->SetText(std::any_cast<const Items&>(data).at(index));
        });
  }

  // Scrolls at a constant velocity of the content, checking after every frame.
  void Scroll(engine::Vector2 velocity, int frames, const std::function<void()>& check = {}) {
    scroll->SetVelocity(velocity);
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (check) check();
    }
    scroll->StopMovement();
    Frames(1);
  }

  static std::string Text(const engine::RectTransform& row) {
    return row.GetGameObject().GetComponent<engine::Text>()->GetText();
  }
  static std::vector<std::string> Names(const Vantor_UIScrollable::RowList& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row->GetGameObject().GetName());
    return names;
  }
  // Bounds of a row in the viewport's units.
  engine::Rect InView(engine::RectTransform& row) const {
    const auto corners = row.GetWorldCorners();
    const engine::Vector3 min = viewport->GetTransform().InverseTransformPoint(corners[0]);
    const engine::Vector3 max = viewport->GetTransform().InverseTransformPoint(corners[2]);
    return engine::Rect::MinMax(min.x, min.y, max.x, max.y);
  }

  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* viewport = nullptr;
  engine::RectTransform* content = nullptr;
  int draws = 0;

 private:
  static engine::RectTransform* Stretched(const std::string& name, engine::GameObject& parent) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    engine::RectTransform& rect = engine::RectTransform::Ensure(*object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({0, 0});
    return &rect;
  }
};

}  // namespace lists_testing
