/*
 * Shared support for the UI tests: a painter that stores draw calls instead of drawing, and a
 * fixture that builds canvases, rectangles and buttons and plays pointer input. The builders
 * create an object, parent it and then set its rectangle, so a test gets a placed element from one
 * call. The pointer helpers pass an input change to the engine and run one frame, so its effect
 * can be checked as soon as they return. Buttons report clicks by adding their names to the
 * journal.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"
#include "tests/support/EngineTest.h"

namespace ui_test {

// Writes down what the UI asked to draw, one line per call.
class RecordingPainter final : public engine::UiPainter {
 public:
  // Filled by position in the calls below, so the field order matters. fontSize stands last and
  // has a default, which lets the calls other than text leave it out.
  struct Call {
    std::string kind;  // "quad", "sprite", "text", "push", "pop"
    engine::ScreenQuad quad{};
    engine::Color color;
    std::string text;
    engine::Vector2 uvMin, uvMax;
    float fontSize = 0;
  };
  std::vector<Call> calls;

  void FillQuad(const engine::ScreenQuad& quad, engine::Color color) override {
    calls.push_back({"quad", quad, color, {}, {}, {}});
  }
  void DrawSprite(const engine::ScreenQuad& quad, const engine::Sprite* /*sprite*/,
                  engine::Color tint, engine::Vector2 uvMin, engine::Vector2 uvMax) override {
    calls.push_back({"sprite", quad, tint, {}, uvMin, uvMax});
  }
  void DrawText(const engine::ScreenQuad& quad, std::string_view text,
                const engine::TextStyle& style) override {
    // The text is copied because a string_view does not own its characters, which may be gone when
    // the test reads the record.
    calls.push_back({"text", quad, style.color, std::string(text), {}, {}, style.fontSize});
  }
  void PushClip(const engine::ScreenQuad& quad) override {
    calls.push_back({"push", quad, {}, {}, {}, {}});
  }
  void PopClip() override { calls.push_back({"pop", {}, {}, {}, {}, {}}); }
};

// A fresh engine with a 540 by 960 screen, and helpers to build UI and to work the pointer.
class UiTest : public testing_support::EngineTest {
 protected:
  engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0) {
    auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    return canvas;
  }
  // A rectangle under parent, placed by anchors, pivot, position and size.
  engine::RectTransform& MakeRect(const std::string& name, engine::GameObject& parent,
                                  engine::Vector2 anchorMin = {0.5f, 0.5f},
                                  engine::Vector2 anchorMax = {0.5f, 0.5f},
                                  engine::Vector2 sizeDelta = {100, 100},
                                  engine::Vector2 anchoredPosition = {},
                                  engine::Vector2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform(), false);
    auto& rect = engine::RectTransform::Ensure(*object);
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetPivot(pivot);
    rect.SetSizeDelta(sizeDelta);
    rect.SetAnchoredPosition(anchoredPosition);
    return rect;
  }
  // A full-size button under parent that writes its name into the journal when clicked.
  engine::Button* MakeButton(const std::string& name, engine::GameObject& parent) {
    // Anchors from corner to corner with a zero size delta make the rectangle exactly as large as
    // its parent.
    auto& rect = MakeRect(name, parent, {0, 0}, {1, 1}, {0, 0});
    rect.GetGameObject().AddComponent<engine::Image>();
    auto* button = rect.GetGameObject().AddComponent<engine::Button>();
    // name is captured by value, since the listener runs after this call has returned.
    button->onClick.Add([this, name] { journal.push_back(name); });
    return button;
  }

  void Press(engine::Vector2 at) {
    Engine().GetInput().PointerDown(at);
    Frames(1);
  }
  void Drag(engine::Vector2 to) {
    Engine().GetInput().PointerMove(to);
    Frames(1);
  }
  void Release(engine::Vector2 at) {
    Engine().GetInput().PointerUp(at);
    Frames(1);
  }
  void Click(engine::Vector2 at) {
    // Press and release fall in separate frames, so a click takes two.
    Press(at);
    Release(at);
  }

  static engine::Vector2 Corner(engine::RectTransform& rect, int index) {
    const auto corners = rect.GetWorldCorners();
    // Drops z; index must lie within the corners returned.
    return {corners[static_cast<std::size_t>(index)].x, corners[static_cast<std::size_t>(index)].y};
  }
};

}  // namespace ui_test
