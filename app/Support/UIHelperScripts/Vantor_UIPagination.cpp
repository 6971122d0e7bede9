/*
 * Lays child pages out on a line, one reference screen apart, and slides them all by the same
 * distance to bring one into view. OrderPages sets the grid at start, and BringPageToView relies
 * on the pages' current places on it. Without a scaler the page length is 0 and both do nothing.
 */
#include "app/Support/UIHelperScripts/Vantor_UIPagination.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/ComponentShortcuts.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Support::UIHelperScripts {

namespace {

// A child without a RectTransform stays in the list as a null entry, so callers must test each
// one.
std::vector<engine::RectTransform*> Pages(const engine::Transform& parent) {
  std::vector<engine::RectTransform*> pages;
  for (engine::Transform* child : parent.Children())
    pages.push_back(child->GetGameObject().GetComponent<engine::RectTransform>());
  return pages;
}

float& Along(engine::Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}

}  // namespace

void Vantor_UIPagination::Start() {
  OrderPages();
}

float Vantor_UIPagination::PageLength() const {
  if (!canvasScaler) return 0;
  const engine::Vector2 reference = canvasScaler->ReferenceResolution();
  return IsHorizontal ? reference.x : reference.y;
}

void Vantor_UIPagination::OrderPages() {
  const float length = PageLength();
  if (length <= 0) return;
  const auto pages = Pages(GetTransform());
  float offset = 0;
  // Runs from the last child to the first. Three vertical pages of 960 land at 1920, 960 and 0; a
  // null entry still uses up its place.
  for (auto page = pages.rbegin(); page != pages.rend(); ++page, offset += length) {
    if (!*page) continue;
    engine::Vector2 position;
    Along(position, Axis()) = offset;
    (*page)->SetAnchoredPosition(position);
  }
}

void Vantor_UIPagination::BringPageToView(engine::RectTransform& t) {
  const float length = PageLength();
  if (length <= 0) return;
  const auto pages = Pages(GetTransform());
  // A slide still running ends first, so that every page starts from its place on the grid.
  for (engine::RectTransform* page : pages) {
    if (page) engine::DOKill(*page, true);
  }
  // The page lies so many page lengths along: every page moves back by that much.
  engine::Vector2 chosen = t.AnchoredPosition();
  // Taken before any page moves. With pages at 1920, 960 and 0, choosing the middle one gives a
  // shift of 960 and ends at 960, 0 and -960.
  const float shift = Along(chosen, Axis());
  for (engine::RectTransform* page : pages) {
    if (!page) continue;
    engine::Vector2 end = page->AnchoredPosition();
    Along(end, Axis()) -= shift;
    const engine::Ref<engine::CanvasGroup> group =
        page->GetGameObject().GetComponent<engine::CanvasGroup>();
    // Read before the slide begins, because OnStart turns interaction off. OnComplete puts this
    // value back, so a page that was not interactable stays that way.
    const bool interactable = group && group->Interactable();
    engine::DOAnchorPos(*page, end, PageSlideSpeed)
        .OnStart([group] {
          if (group) group->SetInteractable(false);
        })
        .OnComplete([group, interactable] {
          if (group) group->SetInteractable(interactable);
        });
  }
}

}  // namespace Support::UIHelperScripts
