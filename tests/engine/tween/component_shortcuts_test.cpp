/*
 * Runs the component-level tween shortcuts against real components and reads the results back
 * through their getters. UI objects are placed under a canvas by Child, sprites stand without a
 * parent, and time is then advanced past the tweens' durations. The second test also destroys a
 * tweened object and checks that its tween's handle goes inactive.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ComponentShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/tween/TweenFixture.h"

using namespace engine;

class ComponentShortcutsTest : public TweenFixture {
 protected:
  GameObject& canvas = *GameObject::Create("Canvas");
  ComponentShortcutsTest() { canvas.AddComponent<Canvas>(); }
  GameObject& Child(const char* name) {
    GameObject& child = *GameObject::Create(name);
    child.GetTransform().SetParent(&canvas.GetTransform(), false);
    return child;
  }
};

TEST_F(ComponentShortcutsTest, FadesAndColoursReachTheirComponents) {
  auto& group = *Child("Panel").AddComponent<CanvasGroup>();
  auto& image = *Child("Icon").AddComponent<Image>();
  auto& sprite = *GameObject::Create("Ball")->AddComponent<SpriteRenderer>();
  auto& mesh = *GameObject::Create("Ring")->AddComponent<SpriteRenderer>();
  DOFade(group, 0, 0.5f).SetEase(Ease::Linear);
  DOColor(image, Color::Red(), 0.5f).SetEase(Ease::Linear);
  DOFade(sprite, 0.25f, 0.5f).SetEase(Ease::Linear);
  // The overload with a property name writes the colour to the material, so the result is read
  // from there and not from the sprite's GetColor.
  DOColor(mesh, Color::Blue(), "_EmissionColor", 0.5f).SetEase(Ease::Linear);
  // 0.6 s outlasts the 0.5 s tweens, so end values can be compared.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  EXPECT_EQ(image.GetColor(), Color::Red());
  EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.25f);
  EXPECT_EQ(sprite.GetColor().r, 1) << "a fade moves only the alpha";
  EXPECT_EQ(mesh.GetMaterial().GetColor("_EmissionColor"), Color::Blue());
}

TEST_F(ComponentShortcutsTest, RectangleMovesAndATweenEndsWithItsComponent) {
  auto& rect = RectTransform::Ensure(Child("Card"));
  DOAnchorPos(rect, {100, 50}, 0.5f);
  DOSizeDelta(rect, {20, 30}, 0.5f);
  Seconds(0.6);
  EXPECT_EQ(rect.AnchoredPosition(), Vector2(100, 50));
  EXPECT_EQ(rect.SizeDelta(), Vector2(20, 30));

  auto& doomed = *Child("Doomed").AddComponent<Image>();
  Tween fade = DOFade(doomed, 0, 1);
  Frames(2);
  // After this doomed may refer to a dead component, so just the Tween handle is asked.
  Destroy(&doomed.GetGameObject());
  Seconds(1.2);
  EXPECT_FALSE(fade.IsActive());
}
