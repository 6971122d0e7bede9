/*
 * Checks that pages under one parent are placed side by side along an axis and slide together
 * until a chosen one is at the origin. MakePages builds the parent, its scaler, three pages with
 * canvas groups and the paging component, and the first frame then lays the pages out. Each slide
 * is started by BringPageToView and followed by enough frames to finish it. Places and
 * AnyInteractable read the pages' state in between.
 */
#include <gtest/gtest.h>

#include "app/Support/UIHelperScripts/Vantor_UIPagination.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace {

using Support::UIHelperScripts::Vantor_UIPagination;

struct PagingCase {
  bool horizontal;
  engine::Vector2 step;  // from one page to the next, a reference width or height
};

class PaginationTest : public testing_support::EngineTest,
                       public testing::WithParamInterface<PagingCase> {
 protected:
  // Three pages under one parent, on a 1080 x 1920 reference screen.
  Vantor_UIPagination& MakePages() {
    // The pages are parented before the paging component is added, and its scaler and axis are set
    // before a frame runs, so the first layout sees the complete setup.
    engine::GameObject* root = engine::GameObject::Create("Pages");
    engine::RectTransform::Ensure(*root);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    for (const char* name : {"A", "B", "C"}) {
      engine::GameObject* page = engine::GameObject::Create(name);
      page->GetTransform().SetParent(&root->GetTransform(), false);
      pages.push_back(&engine::RectTransform::Ensure(*page));
      page->AddComponent<engine::CanvasGroup>();
    }
    auto* pagination = root->AddComponent<Vantor_UIPagination>();
    pagination->canvasScaler = scaler;
    pagination->IsHorizontal = GetParam().horizontal;
    return *pagination;
  }
  std::vector<engine::Vector2> Places() const {
    std::vector<engine::Vector2> places;
    for (engine::RectTransform* page : pages) places.push_back(page->AnchoredPosition());
    return places;
  }
  // Every page needs a CanvasGroup, which is read here without a check; MakePages adds them.
  bool AnyInteractable() const {
    for (engine::RectTransform* page : pages)
      if (page->GetGameObject().GetComponent<engine::CanvasGroup>()->Interactable()) return true;
    return false;
  }

  // Filled by MakePages in the order A, B, C, which is also the order of the expected places.
  std::vector<engine::RectTransform*> pages;
};

TEST_P(PaginationTest, PagesLineUpFromTheLastAndSlideTheChosenOneIntoView) {
  Vantor_UIPagination& pagination = MakePages();
  const engine::Vector2 step = GetParam().step;
  Frames(1);
  // The last page starts in view: across, A is at 2160, B at 1080 and C at 0.
  ASSERT_EQ(Places(), (std::vector<engine::Vector2>{step * 2, step, {0, 0}}));

  pagination.BringPageToView(*pages[0]);
  // Three frames in, the slide is still running and no page may take input.
  Frames(3);
  EXPECT_FALSE(AnyInteractable());
  Frames(20);
  // All pages shift by the same amount, so with A at 0, B is at -1080 and C at -2160.
  EXPECT_EQ(Places(), (std::vector<engine::Vector2>{{0, 0}, step * -1, step * -2}));
  EXPECT_TRUE(AnyInteractable());

  pagination.BringPageToView(*pages[2]);
  Frames(23);
  EXPECT_EQ(Places(), (std::vector<engine::Vector2>{step * 2, step, {0, 0}}));
}

// Steps come from the reference resolution given to the scaler, not from the size of the actual
// screen.
INSTANTIATE_TEST_SUITE_P(Axes, PaginationTest,
                         testing::Values(PagingCase{true, {1080, 0}},
                                         PagingCase{false, {0, 1920}}));

}  // namespace
