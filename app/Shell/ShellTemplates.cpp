/*
 * Supplies the builder for the toast object and registers it under SSTools::kTemplate, so Register
 * has to run before that template can be instantiated.
 */
#include "app/Shell/ShellTemplates.h"

#include "app/Shell/SSTools.h"
#include "app/Shell/ScreenBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Shell {

namespace {

constexpr int kToastSortingOrder = 100;

void BuildToast(engine::GameObject& root) {
  ScreenBuilder::MakeCanvas(root, kToastSortingOrder);
  engine::GameObject* panel = engine::GameObject::Create("Panel");
  panel->GetTransform().SetParent(&root.GetTransform(), false);
  auto& rect = engine::RectTransform::Ensure(*panel);
  rect.SetSizeDelta({440, 64});
  panel->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.75f});
  // The label is smaller than its panel: centred, 420 by 56 inside 440 by 64 leaves 10 units on
  // each side and 4 above and below.
  ScreenBuilder::Label(*panel, "Text", "", {0.5f, 0.5f}, {420, 56}, 22)
      .SetColor(engine::Color::White());
}

}  // namespace

void ShellTemplates::Register() {
  engine::Resources::RegisterTemplate(SSTools::kTemplate, BuildToast);
}

}  // namespace Shell
