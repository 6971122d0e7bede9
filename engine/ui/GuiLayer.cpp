/*
 * Records drawing commands during a frame and replays them in Paint, while buttons answer at once
 * from the pointer sample given to BeginFrame. Open windows form a stack that shifts the controls
 * inside them. Buttons have no identity but their call order, which is what links a press to a
 * release in a later frame.
 */
#include "engine/ui/GuiLayer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTitleHeight = 18;
constexpr Color kWindowColor{0.16f, 0.16f, 0.16f, 0.94f};
constexpr Color kButtonColor{0.36f, 0.36f, 0.36f, 1};
constexpr Color kTextColor{0.9f, 0.9f, 0.9f, 1};

TextStyle Style(TextAnchor alignment) {
  return {12, FontStyle::Normal, alignment, kTextColor};
}

}  // namespace

void GuiLayer::BeginFrame(const PointerSample& pointer, float screenHeight) {
  commands_.clear();
  windows_.clear();
  pointer_ = pointer;
  screenHeight_ = screenHeight;
  nextControl_ = 0;
  // A modal window may be opened after other buttons have already answered, so blocking goes by
  // the previous frame and starts one frame after the window appears.
  modalWasShown_ = modalShown_;
  modalShown_ = false;
  inFrame_ = true;
}

void GuiLayer::EndFrame() {
  // Cleared only at the end of the frame, because Button still compares against it on the release
  // frame.
  if (pointer_.up || !pointer_.held) hotControl_.reset();
  inFrame_ = false;
}

Rect GuiLayer::OnScreen(Rect rect) const {
  // The innermost origin is enough, as it was stored in screen terms: a window at (10, 20) inside
  // one at (100, 50) has origin (110, 70).
  const Vector2 origin = windows_.empty() ? Vector2{} : windows_.back().origin;
  return {rect.x + origin.x, rect.y + origin.y, rect.width, rect.height};
}

bool GuiLayer::PointerIn(const Rect& screenRect) const {
  // The pointer's y runs upwards: on a screen 600 high, 550 becomes 50 from the top.
  const Vector2 gui{pointer_.position.x, screenHeight_ - pointer_.position.y};
  return screenRect.Contains(gui);
}

bool GuiLayer::BlockedByModal() const {
  // The whole stack is searched, so a plain window opened inside a modal one still reacts.
  const bool insideModal =
      std::any_of(windows_.begin(), windows_.end(), [](const OpenWindow& w) { return w.modal; });
  return modalWasShown_ && !insideModal;
}

void GuiLayer::BeginWindow(Rect rect, std::string_view title, bool modal) {
  // Converted before the push, or the window would be offset by its own origin.
  const Rect screen = OnScreen(rect);
  commands_.push_back({Kind::Window, screen, std::string(title)});
  windows_.push_back({screen.Position(), modal});
  modalShown_ = modalShown_ || modal;
}

void GuiLayer::EndWindow() {
  if (!windows_.empty()) windows_.pop_back();
}

void GuiLayer::Label(Rect rect, std::string_view text) {
  commands_.push_back({Kind::Label, OnScreen(rect), std::string(text)});
}

bool GuiLayer::Button(Rect rect, std::string_view text) {
  const Rect screen = OnScreen(rect);
  commands_.push_back({Kind::Button, screen, std::string(text)});
  // The number is taken before the early return, so buttons that are blocked or missed still count
  // and later ones keep their numbers from frame to frame.
  const int control = nextControl_++;
  if (BlockedByModal() || !PointerIn(screen)) return false;
  // Where buttons overlap, the later call takes the press, matching the paint order.
  if (pointer_.down) hotControl_ = control;
  return pointer_.up && hotControl_ == control;
}

ScreenQuad GuiLayer::QuadOf(const Rect& rect) const {
  // Flips back to y up: at height 600, a rectangle at y 50 and 20 high spans 530 to 550. Corners
  // run from bottom left through top left and top right to bottom right.
  const float bottom = screenHeight_ - rect.YMax();
  const float top = screenHeight_ - rect.YMin();
  return {Vector2{rect.XMin(), bottom}, Vector2{rect.XMin(), top}, Vector2{rect.XMax(), top},
          Vector2{rect.XMax(), bottom}};
}

void GuiLayer::Paint(UiPainter& painter) const {
  for (const Command& command : commands_) {
    const ScreenQuad quad = QuadOf(command.rect);
    switch (command.kind) {
      case Kind::Window: {
        painter.FillQuad(quad, kWindowColor);
        // The title strip lies over the window's own top edge; controls are measured from that
        // edge, not from below the strip.
        const Rect title{command.rect.x, command.rect.y, command.rect.width, kTitleHeight};
        painter.DrawText(QuadOf(title), command.text, Style(TextAnchor::MiddleCenter));
        break;
      }
      case Kind::Label:
        painter.DrawText(quad, command.text, Style(TextAnchor::UpperLeft));
        break;
      case Kind::Button:
        painter.FillQuad(quad, kButtonColor);
        painter.DrawText(quad, command.text, Style(TextAnchor::MiddleCenter));
        break;
    }
  }
}

}  // namespace engine
