/*
 * Animates one half of a cut fruit from the cut to the blender. Split picks a random direction and
 * hands over to SplitProcess for the short burst; its completion starts Fly, which carries the
 * half above the blender, drops it in and hides it. The constructor records the half's local pose,
 * and Reset brings that pose back for the next use. The tween callbacks hold this object's
 * address, so it must stay in place while a flight runs.
 */
#include "app/Kivora/Gameplay/FruitPiece.h"

#include "app/Kivora/Managers/KV_GameManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Shortcuts.h"

namespace Kivora::Gameplay {

FruitPiece::FruitPiece(engine::GameObject& half, bool isTop)
    : _isTop(isTop),
      _initialPosition(half.GetTransform().LocalPosition()),
      _initialScale(half.GetTransform().LocalScale()),
      _initialRotation(half.GetTransform().LocalEulerAngles()),
      _transform(&half) {}

void FruitPiece::Split(float duration) {
  engine::Vector3 offset{engine::Random::Range(0.85f, 1.75f), engine::Random::Range(0.0f, 1.0f), 0};
  engine::Vector3 rotation{-33, 0, static_cast<float>(engine::Random::Range(90, 120))};
  // The halves part in opposite directions: the top one goes right and down with a turn of 90 to
  // 119 degrees, the other left and up with the turn reversed.
  if (_isTop) {
    offset.y = -offset.y;
  } else {
    offset.x = -offset.x;
    rotation = rotation * -1.0f;
  }
  ShowCutFace(true);
  SplitProcess(offset, rotation, duration);
}

void FruitPiece::SplitProcess(engine::Vector3 padding, engine::Vector3 rotation, float duration) {
  if (!_transform) return;
  engine::Transform& piece = _transform->GetTransform();
  // The burst takes 28% of the time and the flight 71.5%, followed by a fixed 0.05 s drop. With a
  // duration of 0.5 that is 0.14 + 0.3575 + 0.05, about 0.55 s in all.
  const float burst = duration * 0.28f;
  engine::DOMove(piece, piece.Position() + padding, burst)
      .SetEase(engine::Ease::OutQuad)
      .OnStart([&piece, rotation, burst] {
        engine::DOLocalRotate(piece, rotation, burst, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
      })
      .OnComplete([this, duration] { Fly(duration * 0.715f); });
}

void FruitPiece::Fly(float duration) {
  if (!_transform) return;
  engine::Transform& piece = _transform->GetTransform();
  // The flight ends 1 or 1.5 units above the blender, so the last short move drops the half
  // straight down into it.
  const engine::Vector3 offset = _isTop ? engine::Vector3{0, 1, 0} : engine::Vector3{0, 1.5f, 0};
  const float turn = static_cast<float>(_isTop ? engine::Random::Range(-120, -89)
                                               : engine::Random::Range(-310, -289));
  const engine::Vector3 rotation{0, -32, turn};
  const engine::Vector2 blender = Managers::KV_GameManager::Instance()->BlenderPos;
  const engine::Vector3 landing{blender.x, blender.y, 0};
  const engine::Vector3 scale{0.7f * _initialScale.z, _initialScale.y, 0.7f * _initialScale.z};
  const engine::Ref<engine::GameObject> half = _transform;
  engine::DOMove(piece, landing + offset, duration)
      .SetEase(engine::Ease::InQuad)
      .OnStart([&piece, rotation, scale, duration] {
        // Runs 0.05 s longer than the flight, so the half keeps turning during the drop.
        engine::DOLocalRotate(piece, rotation, duration + 0.05f, engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear);
        engine::DOScale(piece, scale, duration).SetEase(engine::Ease::Linear);
      })
      .OnComplete([&piece, landing, half] {
        engine::DOMove(piece, landing, 0.05f).SetEase(engine::Ease::Linear).OnComplete([half] {
          // The reference is checked again because the half may be gone by the time the drop ends.
          if (half) half->SetActive(false);
        });
      });
}

void FruitPiece::Reset() {
  if (!_transform) return;
  engine::Transform& piece = _transform->GetTransform();
  // A flight still under way from the last cut must not carry on.
  engine::DOKill(piece);
  // Local values, so the half returns to its place within the fruit wherever the fruit now is.
  piece.SetLocalPosition(_initialPosition);
  piece.SetLocalScale(_initialScale);
  piece.SetLocalEulerAngles(_initialRotation);
  ShowCutFace(false);
  _transform->SetActive(true);
}

void FruitPiece::ShowCutFace(bool shown) {
  const engine::Transform& piece = _transform->GetTransform();
  if (piece.ChildCount() > 0) piece.GetChild(0)->GetGameObject().SetActive(shown);
}

}  // namespace Kivora::Gameplay
