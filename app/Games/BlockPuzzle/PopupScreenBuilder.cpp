/*
 * Dresses a screen with a full-size shade and a centred window, then gives the screen and the
 * shade an animator each: the screen's changes the window's scale and alpha, the shade's fades its
 * image. The pop-up animation component is handed the objects and animators it works with.
 */
#include "app/Games/BlockPuzzle/PopupScreenBuilder.h"

#include <memory>

#include "app/Games/BlockPuzzle/BlockPuzzleArt.h"
#include "app/Games/BlockPuzzle/BlockPuzzleWidgets.h"
#include "app/Games/Shared/PopupAnimation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Games::BlockPuzzle {

namespace {

using engine::AnimationClip;
using engine::Vector3;

// Each clip lasts as long as the pop-up animation's removal time, so changing that time changes
// opening as well as closing.
constexpr float kSeconds = Shared::PopupAnimation::kRemoveSeconds;
constexpr float kClosedScale = 0.75f;

void SetGroupAlpha(engine::GameObject& object, float alpha) {
  if (auto* group = object.GetComponent<engine::CanvasGroup>()) group->SetAlpha(alpha);
}

void SetImageAlpha(engine::GameObject& object, float alpha) {
  if (auto* image = object.GetComponent<engine::Image>()) {
    engine::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
  }
}

std::shared_ptr<AnimationClip> WindowClip(const char* name, float fromScale, float toScale,
                                          float fromAlpha, float toAlpha) {
  auto clip = std::make_shared<AnimationClip>(name);
  // Growing from 0.75 to 1 passes the target, reaching 1.04 at 70% of the time before it settles.
  // Shrinking to 0.75 is done at 70% and holds there while the alpha goes on falling. The 1.04 is
  // absolute, so it suits a target of 1.
  const float overshoot = toScale > fromScale ? 1.04f : toScale;
  // The path "Window" must match the name Dress gives the window under the animated screen.
  clip->Animate(engine::TransformProperty::LocalScale,
                {{0, Vector3::One() * fromScale},
                 {kSeconds * 0.7f, Vector3::One() * overshoot},
                 {kSeconds, Vector3::One() * toScale}},
                "Window");
  clip->Animate(SetGroupAlpha, {{0, fromAlpha}, {kSeconds, toAlpha}}, "Window");
  return clip;
}

std::shared_ptr<AnimationClip> FadeClip(const char* name, float from, float to) {
  auto clip = std::make_shared<AnimationClip>(name);
  clip->Animate(SetImageAlpha, {{0, from}, {kSeconds, to}});
  return clip;
}

// The state names are reused for the transitions, so a caller gives one name for each direction.
// Idle has no clip and changes nothing.
engine::Animator& StateMachine(engine::GameObject& object, const char* in, const char* out,
                               std::shared_ptr<AnimationClip> inClip,
                               std::shared_ptr<AnimationClip> outClip) {
  auto* animator = object.AddComponent<engine::Animator>();
  animator->AddState("Idle");
  animator->AddState(in, std::move(inClip));
  animator->AddState(out, std::move(outClip));
  animator->AddTransition("", in, in);
  animator->AddTransition("", out, out);
  return *animator;
}

}  // namespace

engine::GameObject& PopupScreenBuilder::Dress(engine::GameObject& screen,
                                              engine::Vector2 windowSize) {
  auto& rect = engine::RectTransform::Ensure(screen);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  rect.SetSizeDelta({0, 0});

  engine::GameObject& shade =
      BlockPuzzleWidgets::FullScreen(screen, "BlackLay", BlockPuzzleArt::kShade);
  engine::Image& window =
      BlockPuzzleWidgets::Box(screen, "Window", {0.5f, 0.5f}, windowSize, BlockPuzzleArt::kWindow);
  // Closed until the first opening, which would otherwise start from a flash of the open window.
  window.GetGameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(0);
  // The opening clip starts from this same scale, so its first frame makes no jump.
  window.GetTransform().SetLocalScale(Vector3::One() * kClosedScale);

  auto* popup = screen.AddComponent<Shared::PopupAnimation>();
  popup->BlackLayImage = shade.GetComponent<engine::Image>();
  popup->WindowContent = &window.GetGameObject();
  popup->PopupAnimator =
      &StateMachine(screen, "Open", "Close", WindowClip("Open", kClosedScale, 1, 0, 1),
                    WindowClip("Close", 1, kClosedScale, 1, 0));
  // Opening ends and closing begins at the alpha of the shade's own colour, so a change to that
  // colour keeps both fades in step.
  popup->BlackLayFadeAnimator =
      &StateMachine(shade, "FadeIn", "FadeOut", FadeClip("FadeIn", 0, BlockPuzzleArt::kShade.a),
                    FadeClip("FadeOut", BlockPuzzleArt::kShade.a, 0));
  return window.GetGameObject();
}

}  // namespace Games::BlockPuzzle
