/*
 * Shows a long list with only the row objects that fit the view plus a buffer, reusing them as it
 * scrolls. Once the template is set, Initialize clears the old rows, measures, sizes the content
 * for every element and fills the first copies. LateUpdate and the ScrollToIndex tween then call
 * OnUpdate, which moves rows to where they are needed. Each row's object name holds its data index
 * and _objList stays in index order; recycling and jumping depend on both.
 */
#include "app/Support/UIHelperScripts/Vantor_UIScrollable.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Support/Extensions/Vantor_ComponentExtensions.h"
#include "app/Support/UIHelperScripts/RectOverlap.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Support::UIHelperScripts {

using Extensions::AnchorPresets;
using Extensions::Vantor_ComponentExtensions;
using Extensions::Vantor_Utilities;

namespace {

engine::HorizontalOrVerticalLayoutGroup* ListLayoutOf(const engine::RectTransform* content) {
  return content ? content->GetGameObject().GetComponent<engine::HorizontalOrVerticalLayoutGroup>()
                 : nullptr;
}

}  // namespace

Vantor_UIScrollable& Vantor_UIScrollable::SetTemplate(engine::GameObject& rowTemplate) {
  // Kept as a RectTransform because the template's rectangle gives the element size, as well as
  // being copied for each row.
  _template = &engine::RectTransform::Ensure(rowTemplate);
  return *this;
}

Vantor_UIScrollable& Vantor_UIScrollable::SetFunction(FillCallback function) {
  _functionToApply = std::move(function);
  return *this;
}

bool Vantor_UIScrollable::Initialize() {
  // Checked before anything is cleared, so a failed setup leaves the present rows in place.
  if (!DoNullChecks()) return false;
  ClearContent();
  // A rebuild starts from the layout's places again, even after scrolling switched it off.
  if (auto* group = Content().GetGameObject().GetComponent<engine::LayoutGroup>())
    group->SetEnabled(true);
  // Must precede SetViewPortSize, which uses the element sizes and fit counts worked out here and
  // returns the number of rows to make.
  CalculateContentHolder();
  Populate(SetViewPortSize());
  return true;
}

void Vantor_UIScrollable::Populate(int rowCount) {
  engine::GameObject& content = Content().GetGameObject();
  // Short data limits the rows: with room for 10 and 3 elements, 3 are made.
  for (int i = 0; i < std::min(rowCount, _totalObjects); ++i) {
    engine::GameObject* copy =
        Vantor_ComponentExtensions::AddChild(&content, _template->GetGameObject());
    Fill(i, *copy);
    // The name is the row's link to its data: IndexOf and Refresh turn it back into a number.
    copy->SetName(std::to_string(i));
    _objList.emplace_back(&engine::RectTransform::Ensure(*copy));
  }
}

void Vantor_UIScrollable::ClearContent() {
  engine::ScrollRect& view = GetScrollView();
  if (engine::RectTransform* content = view.Content()) {
    // Destruction waits for the end of the frame; detached at once, the old rows take no part
    // in this frame's layout or in a Refresh.
    for (engine::Transform* child : std::vector(content->GetTransform().Children())) {
      // The loop walks a copy of the child list, since detaching changes the original.
      child->SetParent(nullptr, false);
      engine::Destroy(&child->GetGameObject());
    }
  }
  _objList.clear();
  // Speed left from the old list would carry on scrolling the new one.
  view.StopMovement();
}

// Refills the existing rows in place from the index in each name. Neither the row count nor the
// content length changes, so a different number of elements needs Initialize instead.
void Vantor_UIScrollable::Refresh() {
  engine::RectTransform* content = GetScrollView().Content();
  if (!content) return;
  for (engine::Transform* child : std::vector(content->GetTransform().Children()))
    Fill(Vantor_Utilities::ToInt(child->GetGameObject().GetName()), child->GetGameObject());
}

engine::ScrollRect& Vantor_UIScrollable::GetScrollView() {
  if (!_scrollView) {
    auto* own = GetComponent<engine::ScrollRect>();
    _scrollView = own ? own : GetGameObject().AddComponent<engine::ScrollRect>();
  }
  return *_scrollView;
}

engine::RectTransform& Vantor_UIScrollable::Content() const {
  // Both pointers are used unchecked: GetScrollView must have run first, and the content must be
  // known to exist.
  return *_scrollView->Content();
}

bool Vantor_UIScrollable::IsVertical() {
  return GetScrollView().Vertical();
}

bool Vantor_UIScrollable::CheckSetup(const engine::LayoutGroup* group,
                                     std::string_view missingGroup) {
  if (!_template) {
    engine::Log::Error("Prefab not set");
    return false;
  }
  engine::RectTransform* content = GetScrollView().Content();
  if (!content) {
    engine::Log::Error("container not set");
    return false;
  }
  if (!group) {
    engine::Log::Error(missingGroup);
    return false;
  }
  // The list sizes its content itself.
  if (auto* fitter = content->GetGameObject().GetComponent<engine::ContentSizeFitter>()) {
    // Destruction waits for the end of the frame, so the fitter is switched off first or it could
    // still resize the content in this frame's layout.
    fitter->SetEnabled(false);
    engine::Destroy(fitter);
  }
  return true;
}

bool Vantor_UIScrollable::DoNullChecks() {
  return CheckSetup(ListLayoutOf(GetScrollView().Content()), "Layout Group Not Set");
}

// The viewport's, not the content's: after a first build the content is as long as the data,
// and a rebuild would otherwise make a row for every element that fitted in it.
engine::Rect Vantor_UIScrollable::ViewArea() {
  return GetScrollView().Viewport().GetRect();
}

// Counts whole elements only: a view of 1000 with a step of 120 holds 8. A step of zero or less
// gives 0 instead of a division by zero.
int Vantor_UIScrollable::Fitting(float length, float step) {
  return step > 0 ? static_cast<int>(std::floor(length / step)) : 0;
}

void Vantor_UIScrollable::CalculateContentHolder() {
  const engine::HorizontalOrVerticalLayoutGroup& group = *ListLayoutOf(&Content());
  const bool vertical = IsVertical();
  // Spacing is kept on the scroll axis alone; the other component stays 0.
  _spacing = vertical ? engine::Vector2{0, group.Spacing()} : engine::Vector2{group.Spacing(), 0};
  const float along = vertical ? _spacing.y : _spacing.x;
  const engine::RectOffset padding = group.Padding();
  const engine::Rect row = _template->GetRect();
  // Padding is counted into every element. A row 100 high with spacing 10 and padding 5 above and
  // below gives an element height of 120.
  _elementWidth = row.width + along + padding.left + padding.right;
  _elementHeight = row.height + along + padding.top + padding.bottom;
  const engine::Rect view = ViewArea();
  _numberOfColumns = Fitting(view.width, _elementWidth);
  _numberOfRows = Fitting(view.height, _elementHeight);
}

// Sizes the content for all elements, not just the rows that exist, so the scroll range matches
// the data. With 50 elements of height 120 and spacing 10 the length is 6000 plus 250, or 6250.
// The result is the number of rows that fit plus the buffer.
int Vantor_UIScrollable::SetViewPortSize() {
  engine::RectTransform& content = Content();
  const engine::Rect viewport = GetScrollView().Viewport().GetRect();
  const auto count = static_cast<float>(_totalObjects);
  // Half a spacing per element on top of the steps: the sizing rule screens were laid out for.
  // Across the scroll axis the content is as wide as the viewport really is: its size delta
  // under a stretching anchor would add to the parent's width.
  if (IsVertical()) {
    // The anchors come first because the sizing calls below work from the anchors in force.
    Vantor_ComponentExtensions::SetAnchor(content, AnchorPresets::HorStretchTop);
    content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, viewport.width);
    content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical,
                                      _elementHeight * count + _spacing.y * count * 0.5f);
    return _numberOfRows + _objectBuffer;
  }
  Vantor_ComponentExtensions::SetAnchor(content, AnchorPresets::VertStretchLeft);
  content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                    _elementWidth * count + _spacing.x * count * 0.5f);
  content.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, viewport.height);
  return _numberOfColumns + _objectBuffer;
}

void Vantor_UIScrollable::LateUpdate() {
  // A list at rest costs one comparison. ScrollToIndex stops this motion, so its tween calls
  // OnUpdate itself.
  if (GetScrollView().Velocity() != engine::Vector2{}) OnUpdate();
}

void Vantor_UIScrollable::OnUpdate() {
  // Past this point there is at least one row and none has been destroyed, so the rows can be
  // dereferenced.
  if (!BeginUpdate(ListLayoutOf(GetScrollView().Content()))) return;
  if (std::ranges::any_of(_objList, [this](const auto& row) { return IsVisible(*row); }))
    Recycle();
  else
    MoveRowsToView();
}

// After a jump far along the list no row is in view, and one row a step would take as many
// steps as rows were skipped: the whole set moves to the rows around the view at once.
void Vantor_UIScrollable::MoveRowsToView() {
  const bool vertical = IsVertical();
  engine::RectTransform& first = *_objList.front();
  const engine::Rect rect = first.GetRect();
  // The real distance between neighbouring rows, without the padding that _elementHeight and
  // _elementWidth include.
  const float step = vertical ? rect.height + _spacing.y : rect.width + _spacing.x;
  if (step <= 0) return;
  const engine::Vector2 scrolled = Content().AnchoredPosition();
  // A vertical list's content moves up as it scrolls, so y grows; a horizontal one moves left, so
  // x is negated to grow as well.
  const float offset = vertical ? scrolled.y : -scrolled.x;
  const int rowCount = static_cast<int>(_objList.size());
  // Starts one row before the first in view. With offset 1000 and step 110 that is 9 - 1 = 8. Near
  // the end the start is held back so that the set still fits: 10 rows of 50 elements start at 40
  // at most.
  const int start = std::clamp(static_cast<int>(std::floor(offset / step)) - 1, 0,
                               std::max(_totalObjects - rowCount, 0));
  const int firstIndex = IndexOf(first);
  if (start == firstIndex) return;
  // Position and index of the first row are taken before the loop, which moves and renames that
  // very row.
  const engine::Vector2 at = first.AnchoredPosition();
  for (int i = 0; i < rowCount; ++i) {
    engine::RectTransform& row = *_objList[static_cast<std::size_t>(i)];
    // Measured from the first row's old place: going from index 0 to 8, the row at i = 2 lands 10
    // steps along. The rows keep their order, so the list needs no rotation.
    const auto shift = static_cast<float>(start + i - firstIndex) * step;
    Rename(row, start + i);
    row.SetAnchoredPosition(vertical ? engine::Vector2{at.x, at.y - shift}
                                     : engine::Vector2{at.x + shift, at.y});
    Fill(start + i, row.GetGameObject());
  }
}

bool Vantor_UIScrollable::BeginUpdate(engine::LayoutGroup* group) {
  if (_objList.empty()) return false;
  const engine::Vector2 velocity = GetScrollView().Velocity();
  if (velocity != engine::Vector2{}) {
    // -1 means the content moves up or left, towards higher indexes, and 1 the reverse. At zero
    // velocity the last direction stands, which keeps the one ScrollToIndex chose.
    if (velocity.y > 0 || velocity.x < 0) _dir = -1;
    if (velocity.y < 0 || velocity.x > 0) _dir = 1;
  }
  if (group && group->IsEnabled()) {
    // The rows start where the layout puts them and are placed by the list from then on.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(Content());
    // Left on, the group would put recycled rows back in child order at its next layout pass.
    group->SetEnabled(false);
  }
  // A destroyed row stops the update, since the neighbours' positions are worked out from it.
  return std::ranges::all_of(_objList, [](const auto& row) { return bool(row); });
}

void Vantor_UIScrollable::Recycle() {
  engine::RectTransform& first = *_objList.front();
  engine::RectTransform& last = *_objList.back();
  const bool vertical = IsVertical();
  const float along = vertical ? _spacing.y : _spacing.x;
  const engine::Vector2 from = first.AnchoredPosition();
  const engine::Vector2 to = last.AnchoredPosition();
  const engine::Rect lastRect = last.GetRect();
  // Towards higher indexes the first row goes behind the last. With rows 3 to 12 of 50, row 3 is
  // renamed 13 and placed one row and spacing beyond row 12. Nothing moves while the first row is
  // still visible or once the last element is shown.
  if (_dir == -1) {
    const int next = IndexOf(last) + 1;
    if (IsVisible(first) || next >= _totalObjects) return;
    Rename(first, next);
    first.SetAnchoredPosition(vertical ? engine::Vector2{from.x, to.y - (lastRect.height + along)}
                                       : engine::Vector2{to.x + (lastRect.width + along), from.y});
    // Rotation keeps the list in index order. The references name the row objects, not their
    // slots, so first is still the moved row afterwards.
    std::rotate(_objList.begin(), _objList.begin() + 1, _objList.end());
    Fill(next, first.GetGameObject());
    return;
  }
  // The mirror case: the last row goes in front of the first, until index 0 has been reached.
  const int previous = IndexOf(first) - 1;
  if (IsVisible(last) || previous < 0) return;
  Rename(last, previous);
  last.SetAnchoredPosition(vertical ? engine::Vector2{to.x, from.y + (lastRect.height + along)}
                                    : engine::Vector2{from.x - (lastRect.width + along), to.y});
  std::rotate(_objList.begin(), _objList.end() - 1, _objList.end());
  Fill(previous, last.GetGameObject());
}

void Vantor_UIScrollable::ScrollToIndex(int index, float maxDuration) {
  if (index < 0) return;
  engine::ScrollRect& view = GetScrollView();
  if (!view.Content()) return;
  view.StopMovement();
  engine::Transform& content = Content().GetTransform();
  // An earlier scroll still running would pull the content towards its own target.
  engine::DOKill(content);
  const bool vertical = IsVertical();
  const engine::Rect area = Content().GetRect();
  const float length = vertical ? area.height : area.width;
  // With element height 120, index 5 gives 480. Indexes 0 and 1 both end at the start, since the
  // clamp lifts -120 to 0.
  const float wanted = (vertical ? _elementHeight : _elementWidth) * static_cast<float>(index - 1);
  const float offset = std::clamp(wanted, 0.0f, std::max(length, 0.0f));
  // How far along the list the view is; a vertical list starts at the top (position 1) and its
  // content moves up to show the rows below.
  const float along =
      vertical ? 1 - view.VerticalNormalizedPosition() : view.HorizontalNormalizedPosition();
  // No velocity tells BeginUpdate the direction during a tween, so it is chosen here by comparing
  // the present fraction of the list with the wanted one. Empty content counts as moving back.
  _dir = length > 0 && along < wanted / length ? -1 : 1;
  engine::Tween move = vertical ? engine::DOLocalMoveY(content, offset, maxDuration)
                                : engine::DOLocalMoveX(content, -offset, maxDuration);
  // The tween may outlast the list, so each step tests the reference first.
  move.SetEase(engine::Ease::InOutSine).OnUpdate([self = engine::Ref<Vantor_UIScrollable>(this)] {
    if (self) self->OnUpdate();
  });
}

// The view test of a panel on screen, with the viewport in place of the canvas.
bool Vantor_UIScrollable::IsVisible(engine::RectTransform& obj) {
  return OverlapsRect(obj.GetGameObject(), GetScrollView().Viewport(), true);
}

void Vantor_UIScrollable::OnDisable() {
  _positionBackup.clear();
  _sizeBackup.clear();
  for (const auto& row : _objList) {
    // Skipping a destroyed row leaves the backups shorter than the list, and OnEnable then
    // restores nothing.
    if (!row) continue;
    _positionBackup.push_back(row->AnchoredPosition3D());
    _sizeBackup.push_back(row->SizeDelta());
  }
}

void Vantor_UIScrollable::OnEnable() {
  // Positions and sizes pair up with rows by place in the list, so a backup of another length, as
  // after a rebuild with a different row count, is ignored.
  if (_sizeBackup.size() != _objList.size() || _positionBackup.size() != _objList.size()) return;
  for (std::size_t i = 0; i < _objList.size(); ++i) {
    if (!_objList[i]) continue;
    _objList[i]->SetAnchoredPosition3D(_positionBackup[i]);
    _objList[i]->SetSizeDelta(_sizeBackup[i]);
  }
}

void Vantor_UIScrollable::Fill(int index, engine::GameObject& row) const {
  // Without a function the row keeps the template's look.
  if (_functionToApply) _functionToApply(_data, index, row);
}

// Relies on the names written by Populate and Rename; a row named otherwise would be placed and
// filled for the wrong element.
int Vantor_UIScrollable::IndexOf(const engine::RectTransform& row) {
  return Vantor_Utilities::ToInt(row.GetGameObject().GetName());
}

void Vantor_UIScrollable::Rename(engine::RectTransform& row, int index) {
  row.GetGameObject().SetName(std::to_string(index));
}

}  // namespace Support::UIHelperScripts
