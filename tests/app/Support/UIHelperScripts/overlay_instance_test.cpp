/*
 * Runs the same checks over five overlay types: each is made once from its template, survives
 * scene changes, and takes over a copy found in a scene. The typed tests read what they expect
 * from the Expected specialisation of the type under test. Two plain tests then look at several
 * overlays together, for the shared container and the hidden start state.
 */
#include "app/Support/UIHelperScripts/Vantor_UILoader.h"
#include "app/Support/UIHelperScripts/Vantor_UIPopupBox.h"
#include "app/Support/UIHelperScripts/Vantor_UISceneLoader.h"
#include "app/Support/UIHelperScripts/Vantor_UISplashLoader.h"
#include "app/Support/UIHelperScripts/Vantor_UIToastNotification.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "tests/app/Support/UIHelperScripts/OverlayFixture.h"

namespace {

using namespace Support::UIHelperScripts;

// Declared without a body, so a type added to Overlays without its own specialisation fails to
// compile instead of passing on defaults.
template <typename T>
struct Expected;
template <>
struct Expected<Vantor_UILoader> {
  static constexpr const char* name = "Vantor_UILoader";
  static constexpr const char* container = "LoaderContainer";
  static constexpr int sortingOrder = 1000;
};
template <>
struct Expected<Vantor_UISplashLoader> {
  static constexpr const char* name = "Vantor_UISplashLoader";
  // The same container name as for Vantor_UILoader. Equal names could still belong to two objects,
  // so BothSpinnersShareTheLoaderContainer compares the parents themselves.
  static constexpr const char* container = "LoaderContainer";
  static constexpr int sortingOrder = 1000;
};
template <>
struct Expected<Vantor_UISceneLoader> {
  static constexpr const char* name = "Vantor_UISceneLoader";
  static constexpr const char* container = "UISceneLoaderContainer";
  static constexpr int sortingOrder = 2000;
};
template <>
struct Expected<Vantor_UIPopupBox> {
  static constexpr const char* name = "Vantor_UIPopupBox";
  static constexpr const char* container = "PopUpContainer";
  static constexpr int sortingOrder = 1001;
};
template <>
struct Expected<Vantor_UIToastNotification> {
  static constexpr const char* name = "Vantor_UIToastNotification";
  static constexpr const char* container = "ToastContainer";
  static constexpr int sortingOrder = 1005;
};

template <typename T>
class OverlayInstanceTest : public ui_testing::OverlayTest {
 protected:
  // A scene that carries its own copy of the overlay, made from the overlay's template.
  void AddSceneWithOwnCopy() {
    // The lambda runs when the scene is built, so loading WithCopy twice makes two copies.
    Engine().Scenes().AddBuildScene("WithCopy", [](engine::Scene&) {
      engine::Instantiate(*engine::Resources::LoadTemplate(T::kTemplatePath));
    });
  }
};

using Overlays = ::testing::Types<Vantor_UILoader, Vantor_UISplashLoader, Vantor_UISceneLoader,
                                  Vantor_UIPopupBox, Vantor_UIToastNotification>;
TYPED_TEST_SUITE(OverlayInstanceTest, Overlays);

TYPED_TEST(OverlayInstanceTest, MadeOnceFromItsTemplateAndKeptAcrossSceneChanges) {
  using E = Expected<TypeParam>;
  TypeParam* first = TypeParam::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), E::name);
  EXPECT_EQ(first->GetTransform().GetParent()->GetName(), E::container);
  EXPECT_EQ(first->GetCanvas()->SortingOrder(), E::sortingOrder);
  EXPECT_EQ(TypeParam::Instance(), first);

  // The Ref turns false once the overlay is destroyed, whereas the raw pointer would keep its old
  // value.
  const engine::Ref<TypeParam> alive = first;
  this->Load("Game");
  this->Frames(1);
  EXPECT_TRUE(alive);
  EXPECT_EQ(TypeParam::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<TypeParam>().size(), 1u);
  EXPECT_NE(engine::GameObject::Find(E::container), nullptr);
}

TYPED_TEST(OverlayInstanceTest, AdoptsTheScenesCopyAndRemovesAnyLaterOne) {
  using E = Expected<TypeParam>;
  this->AddSceneWithOwnCopy();
  this->Load("WithCopy");
  // Found by type before this test calls Instance(), so the next check shows that Instance()
  // adopts this copy instead of making another.
  TypeParam* placed = engine::FindObjectOfType<TypeParam>();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(TypeParam::Instance(), placed);
  EXPECT_EQ(placed->GetTransform().GetParent()->GetName(), E::container);

  // Cleared so that the count below covers the second load alone: placed survives it, the scene
  // builds one more copy, and that copy is deleted, which gives 1.
  engine::Log::Clear();
  this->Load("WithCopy");
  this->Frames(1);
  EXPECT_EQ(engine::Log::Count("Deleting duplicate"), 1);
  EXPECT_EQ(engine::FindObjectsOfType<TypeParam>().size(), 1u);
  EXPECT_EQ(TypeParam::Instance(), placed);
}

class OverlayTemplateTest : public ui_testing::OverlayTest {};

TEST_F(OverlayTemplateTest, BothSpinnersShareTheLoaderContainer) {
  EXPECT_EQ(Vantor_UILoader::Instance()->GetTransform().GetParent(),
            Vantor_UISplashLoader::Instance()->GetTransform().GetParent());
}

TEST_F(OverlayTemplateTest, OverlaysStartHiddenWithoutTakingInput) {
  // All five are made before the frames run, so one wait covers the start of each.
  Vantor_UIPanel* overlays[] = {Vantor_UILoader::Instance(), Vantor_UISplashLoader::Instance(),
                                Vantor_UISceneLoader::Instance(), Vantor_UIPopupBox::Instance(),
                                Vantor_UIToastNotification::Instance()};
  Frames(kFadeFrames);
  for (Vantor_UIPanel* overlay : overlays) EXPECT_TRUE(Hidden(*overlay)) << overlay->GetName();
}

}  // namespace
