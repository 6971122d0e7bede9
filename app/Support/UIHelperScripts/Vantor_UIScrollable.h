#pragma once

#include <any>
#include <functional>
#include <ranges>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class LayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Support::UIHelperScripts {

// A list inside a scroll view that makes only the rows that fit plus a buffer. While the list
// scrolls, the row that has left the view moves to the other end, is renamed with its new data
// index and is redrawn by the fill callback, so the number of rows never depends on the data.
class Vantor_UIScrollable : public engine::Behaviour {
 public:
  using FillCallback =
      std::function<void(const std::any& data, int index, engine::GameObject& row)>;
  using RowList = std::vector<engine::Ref<engine::RectTransform>>;

  Vantor_UIScrollable& SetTemplate(engine::GameObject& rowTemplate);
  Vantor_UIScrollable& SetFunction(FillCallback function);
  // Only collections are data: anything else does not compile.
  template <std::ranges::sized_range Data>
  Vantor_UIScrollable& SetData(Data data) {
    _totalObjects = static_cast<int>(std::ranges::size(data));
    _data = std::move(data);
    return *this;
  }
  template <std::ranges::sized_range Data>
  Vantor_UIScrollable& UpdateData(Data data) {
    SetData(std::move(data));
    Initialize();
    return *this;
  }
  bool Initialize();
  void ClearContent();
  void Refresh();
  const RowList& GetContents() const { return _objList; }
  void ScrollToIndex(int index, float maxDuration = 3.0f);
  bool IsVisible(engine::RectTransform& obj);
  engine::ScrollRect& GetScrollView();

  void LateUpdate() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The number of rows to make.
  virtual int SetViewPortSize();
  // False, with a log line, when something the list needs is missing.
  virtual bool DoNullChecks();
  virtual void OnUpdate();
  virtual void CalculateContentHolder();

  // The scroll view's content; only once the null checks have passed.
  engine::RectTransform& Content() const;
  bool IsVertical();
  // The null checks shared with the grid, group being the content's layout group.
  bool CheckSetup(const engine::LayoutGroup* group, std::string_view missingGroup);
  // The first steps of every update: the scroll direction, and the layout's places taken over
  // once. False when there is no row to recycle.
  bool BeginUpdate(engine::LayoutGroup* group);
  // Redraws the row, when there is a fill callback.
  void Fill(int index, engine::GameObject& row) const;
  // The area the rows have to fill.
  engine::Rect ViewArea();
  // How many steps fit in the length; none for a step that is not positive.
  static int Fitting(float length, float step);
  static int IndexOf(const engine::RectTransform& row);
  static void Rename(engine::RectTransform& row, int index);

  std::any _data;
  int _dir = 0;
  float _elementHeight = 0;
  float _elementWidth = 0;
  FillCallback _functionToApply;
  int _objectBuffer = 5;
  int _lastScrollIndex = 0;
  int _numberOfColumns = 0;
  int _numberOfRows = 0;
  RowList _objList;
  std::vector<engine::Vector3> _positionBackup;
  engine::Ref<engine::RectTransform> _template;
  engine::Ref<engine::ScrollRect> _scrollView;
  std::vector<engine::Vector2> _sizeBackup;
  engine::Vector2 _spacing;
  int _totalObjects = 0;

 private:
  void Populate(int rowCount);
  void Recycle();
  void MoveRowsToView();
};

}  // namespace Support::UIHelperScripts
