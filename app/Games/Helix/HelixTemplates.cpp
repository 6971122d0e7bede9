/*
 * Builds the tower's layers from tables of angles and registers them, with the finish, the splash
 * and the pop-ups, as template builders under path names. A layer's builder runs Lay, which splits
 * each sector into pieces; Piece makes the objects and takes their meshes from ShapeOf, which
 * caches them by angle. LayerModels looks the layers up by the same paths that Register used,
 * grouped by difficulty.
 */
#include "app/Games/Helix/HelixTemplates.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
#include <string>

#include "app/Games/Helix/Rotate.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/TriangleMesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Games::Helix {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// Pieces stand z-up, as the layers' models were made: a decal turned about its z lies flat.
const Quaternion kPieceFrame = Quaternion::Euler(-90, 0, 0);
constexpr float kPieceSpan = 60;  // the widest single piece, in degrees

// Angles may run past 360: Start's 245 to 560 covers 315 degrees and leaves 200 to 245 open.
struct Sector {
  float from, to;  // degrees, the way a turn about y moves the x axis
  bool fail;
};

struct Model {
  const char* path;
  std::vector<Sector> sectors;  // what is left uncovered is the gap
};

// clang-format off
const Model kBegin[] = {
    {"Helix/Layers/Begin/Start", {{245, 560, false}}},
    {"Helix/Layers/Begin/Wide", {{0, 300, false}}},
    {"Helix/Layers/Begin/Spike", {{0, 150, false}, {150, 180, true}, {180, 310, false}}},
    {"Helix/Layers/Begin/Open", {{40, 320, false}}},
};
const Model kEasy[] = {
    {"Helix/Layers/Easy/Pair", {{0, 120, false}, {120, 150, true}, {150, 280, false}, {330, 360, false}}},
    {"Helix/Layers/Easy/Fork", {{0, 90, false}, {130, 220, false}, {220, 260, true}, {260, 360, false}}},
};
const Model kMid[] = {
    {"Helix/Layers/Mid/Teeth", {{0, 100, false}, {100, 160, true}, {160, 250, false}, {250, 290, true}, {340, 360, false}}},
    {"Helix/Layers/Mid/Guard", {{0, 40, true}, {40, 200, false}, {240, 300, false}, {300, 360, true}}},
};
const Model kHard[] = {
    {"Helix/Layers/Hard/Jaws", {{0, 90, true}, {90, 180, false}, {180, 250, true}, {295, 360, false}}},
    {"Helix/Layers/Hard/Wall", {{0, 60, false}, {60, 200, true}, {200, 260, false}, {300, 360, true}}},
};
// clang-format on
const Model kRevive{"Helix/Layers/Revive", {{0, 300, false}}};
constexpr const char* kFinish = "Helix/Layers/Finish";

engine::TriangleMesh PieceMesh(float from, float to) {
  // One segment for each full 6 degrees, but at least two: a 52.5 degree piece gets 8.
  const int segments = std::max(2, static_cast<int>((to - from) / 6));
  engine::TriangleMesh mesh =
      engine::RingSectorMesh(HelixTemplates::kInnerRadius, HelixTemplates::kOuterRadius,
                             HelixTemplates::kThickness, from, to, segments);
  // The ring's vertices are turned by the inverse of the piece frame, so that the rotation Piece
  // gives the object brings them back to where the angles put them.
  const Quaternion toPiece = Quaternion::Inverse(kPieceFrame);
  for (Vector3& vertex : mesh.vertices) vertex = toPiece * vertex;
  return mesh;
}

// The ball collides with the piece's top face alone. The ball only moves up and down, so a piece
// the turning tower sweeps into it must push it out vertically: a lone face pushes it to the side
// its centre is on, where a closed slab would trap it on its inner faces.
engine::TriangleMesh TopFace(const engine::TriangleMesh& piece) {
  // All the vertices are kept, used or not, so that the copied triangle indices still point at the
  // right ones.
  engine::TriangleMesh top{piece.vertices, {}};
  // Height as it will be in the layer, after the piece's own rotation.
  const auto height = [&](int index) {
    return (kPieceFrame * piece.vertices[static_cast<std::size_t>(index)]).y;
  };
  for (std::size_t i = 0; i + 2 < piece.triangles.size(); i += 3) {
    const int a = piece.triangles[i], b = piece.triangles[i + 1], c = piece.triangles[i + 2];
    // The lowest corner decides: a triangle with any corner at or below height 0 is dropped, which
    // takes out walls that reach down there.
    if (std::min({height(a), height(b), height(c)}) > 0) {
      top.triangles.insert(top.triangles.end(), {a, b, c});
    }
  }
  return top;
}

// Where the piece sits on its layer: level with it, at the middle of its mesh, so that a broken
// layer's pieces fly off each from its own place and spin each about its own middle.
Vector3 MiddleOf(const engine::TriangleMesh& shape) {
  Vector3 sum;
  for (const Vector3& vertex : shape.vertices) sum = sum + kPieceFrame * vertex;
  // The max keeps an empty mesh from dividing by zero.
  const Vector3 middle = sum / static_cast<float>(std::max<std::size_t>(1, shape.vertices.size()));
  return {middle.x, 0, middle.z};
}

// mesh is what is drawn and top what is collided with; both have their vertices relative to
// middle.
struct PieceShape {
  std::shared_ptr<engine::Mesh> mesh;
  engine::TriangleMesh top;
  Vector3 middle;
};

// A layer's pieces come again level after level; each one's meshes are made once a run.
const PieceShape& ShapeOf(float from, float to) {
  // Keys compare as exact floats. Lay works out a model's angles by the same sums each time, so a
  // repeated layer finds its entries. Map nodes don't move, so a returned reference stays valid as
  // more shapes are added.
  static std::map<std::pair<float, float>, PieceShape> shapes;
  auto [found, isNew] = shapes.try_emplace({from, to});
  PieceShape& shape = found->second;
  if (!isNew) return shape;
  engine::TriangleMesh piece = PieceMesh(from, to);
  shape.middle = MiddleOf(piece);
  // middle is in the layer's axes but the vertices are in the piece's, so it is turned back before
  // it is subtracted.
  const Vector3 offset = Quaternion::Inverse(kPieceFrame) * shape.middle;
  for (Vector3& vertex : piece.vertices) vertex = vertex - offset;
  shape.mesh = std::make_shared<engine::Mesh>("Piece");
  shape.mesh->SetGeometry(piece.vertices, piece.triangles);
  // The shift above was level, as middle has y 0, so the height test in TopFace is not affected by
  // it.
  shape.top = TopFace(piece);
  return shape;
}

// Placing the object at the shape's middle undoes the recentring done in ShapeOf, so the piece
// shows up at its own angles. The layer becomes its parent, and the tag tells failing pieces from
// plain ones.
GameObject& Piece(GameObject& layer, float from, float to,
                  const std::shared_ptr<engine::Material>& material, const char* tag) {
  const PieceShape& shape = ShapeOf(from, to);
  GameObject* piece = GameObject::Create("Piece");
  piece->GetTransform().SetParent(&layer.GetTransform(), false);
  piece->GetTransform().SetLocalRotation(kPieceFrame);
  piece->SetTag(tag);
  piece->GetTransform().SetLocalPosition(shape.middle);
  piece->AddComponent<engine::MeshFilter>()->SetMesh(shape.mesh);
  piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  piece->AddComponent<engine::MeshCollider>()->SetMesh(shape.top);
  return *piece;
}

// Each sector as pieces no wider than kPieceSpan, so that a broken layer flies apart.
void Lay(GameObject& layer, const Model& model, const HelixTemplates::Materials& materials) {
  for (const Sector& sector : model.sectors) {
    // Rounding up keeps every piece within the span: 315 degrees gives ceil(5.25) = 6 pieces of
    // 52.5, the first from 245 to 297.5, while a 30 degree sector stays whole.
    const int count = static_cast<int>(std::ceil((sector.to - sector.from) / kPieceSpan));
    const float step = (sector.to - sector.from) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
      const float from = sector.from + step * static_cast<float>(i);
      Piece(layer, from, from + step, sector.fail ? materials.fail : materials.platform,
            sector.fail ? "Fail" : "Untagged");
    }
  }
}

void RegisterLayers(const HelixTemplates::Materials& materials) {
  auto add = [&](const Model& model) {
    // The model is held by reference, which works because the tables have static storage and
    // outlive the builder. The materials are copied, as the caller's struct need not live that
    // long.
    engine::Resources::RegisterTemplate(
        model.path, [&model, materials](GameObject& root) { Lay(root, model, materials); });
  };
  for (const std::span<const Model> band :
       {std::span<const Model>(kBegin), std::span<const Model>(kEasy), std::span<const Model>(kMid),
        std::span<const Model>(kHard)}) {
    for (const Model& model : band) add(model);
  }
  add(kRevive);
  engine::Resources::RegisterTemplate(kFinish, [materials](GameObject& root) {
    // The closed ring skips Lay and so stays a single object, with 360 / 6 = 60 segments.
    Piece(root, 0, 360, materials.trim, "Finish");
    GameObject* goal = GameObject::Create("Goal");
    goal->GetTransform().SetParent(&root.GetTransform(), false);
    // kBallZ puts the goal 8 units out, between the inner radius 5.2 and the outer 11, so it
    // stands over the ring on the ball's line.
    goal->GetTransform().SetLocalPosition({0, HelixTemplates::kThickness, HelixTemplates::kBallZ});
    goal->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Box({1.6f, 0.3f, 1.6f}));
    goal->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(materials.ball);
    goal->AddComponent<Rotate>();
  });
}

std::vector<const engine::ObjectTemplate*> Loaded(std::span<const Model> models) {
  std::vector<const engine::ObjectTemplate*> loaded;
  for (const Model& model : models) loaded.push_back(engine::Resources::LoadTemplate(model.path));
  return loaded;
}

void Decal(GameObject& root, engine::Color color) {
  GameObject* splat = GameObject::Create("Splat");
  splat->GetTransform().SetParent(&root.GetTransform(), false);
  auto* renderer = splat->AddComponent<engine::SpriteRenderer>();
  renderer->SetShape(engine::SpriteShape::Polygon, 9);
  renderer->SetShapeSize({2.4f, 2.4f});
  // Only the red, green and blue are taken over; the splash has its own fixed alpha.
  renderer->SetColor({color.r, color.g, color.b, 0.85f});
  renderer->SetSortingOrder(1);
  auto grow = std::make_shared<engine::AnimationClip>("Grow");
  // The scale starts just above zero and reaches full size at 0.12. The clip sits on the root, so
  // the splat child grows with it.
  grow->Animate(engine::TransformProperty::LocalScale,
                {{0, Vector3{0.001f, 0.001f, 0.001f}}, {0.12f, Vector3::One()}});
  root.AddComponent<engine::Animation>()->AddClip(std::move(grow));
}

// Changes the alpha alone and keeps the colour the label was given. The pop-up's clip calls it
// with each faded value.
void FadeText(GameObject& object, float alpha) {
  if (auto* text = object.GetComponent<engine::Text>()) {
    engine::Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
  }
}

// A label that rises and fades from the pop-up's bottom-left corner.
void PopUp(GameObject& root, const char* text, engine::Vector2 size, engine::Vector2 at,
           engine::Color color, float fontSize) {
  auto& rect = engine::RectTransform::Ensure(root);
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  // With the pivot in the corner, the root's local origin is the very point the label is anchored
  // to. The label's anchored position and local position then agree, and the clip below can use
  // the same coordinates.
  rect.SetPivot({0, 0});
  rect.SetSizeDelta(size);
  GameObject* label = GameObject::Create("Label");
  label->GetTransform().SetParent(&root.GetTransform(), false);
  auto& labelRect = engine::RectTransform::Ensure(*label);
  labelRect.SetAnchorMin({0, 0});
  labelRect.SetAnchorMax({0, 0});
  labelRect.SetSizeDelta({size.x, 70});
  labelRect.SetAnchoredPosition(at);
  auto* caption = label->AddComponent<engine::Text>();
  caption->SetText(text);
  caption->SetFontSize(fontSize);
  caption->SetColor(color);
  caption->SetAlignment(engine::TextAnchor::MiddleCenter);
  // The caption takes no raycasts, so it can't catch taps meant for what lies under it.
  caption->SetRaycastTarget(false);
  auto rise = std::make_shared<engine::AnimationClip>("plus");
  rise->Animate(engine::TransformProperty::LocalPosition,
                {{0, Vector3{at.x, at.y, 0}}, {0.9f, Vector3{at.x, at.y + 110, 0}}}, "Label");
  // Full strength until 0.5, then down to nothing at 0.9, just as the rise ends: the "+1" label
  // has by then gone from y 600 to 710.
  rise->Animate(FadeText, {{0, 1.0f}, {0.5f, 1.0f}, {0.9f, 0.0f}}, "Label");
  auto* animator = root.AddComponent<engine::Animator>();
  animator->AddState("plus", std::move(rise));
}

}  // namespace

void HelixTemplates::Register(const Materials& materials) {
  RegisterLayers(materials);
  engine::Resources::RegisterTemplate(
      std::string(kDecal), [ball = materials.ball](GameObject& root) {
        Decal(root, ball ? ball->ShadingColor() : engine::Color::White());
      });
  engine::Resources::RegisterTemplate(std::string(kPlusPopUp), [](GameObject& root) {
    PopUp(root, "+1", {540, 960}, {270, 600}, engine::Color::White(), 46);
  });
  engine::Resources::RegisterTemplate(std::string(kAwesomePopUp), [](GameObject& root) {
    PopUp(root, "Awesome!", {240, 960}, {120, 680}, engine::Color::FromBytes(255, 214, 64), 34);
  });
}

// The values follow the member order of Layers. The first four share a type, so swapping two would
// still compile but mix up the difficulties.
HelixTemplates::Layers HelixTemplates::LayerModels() {
  return {Loaded(kBegin),
          Loaded(kEasy),
          Loaded(kMid),
          Loaded(kHard),
          engine::Resources::LoadTemplate(kFinish),
          engine::Resources::LoadTemplate(kRevive.path)};
}

}  // namespace Games::Helix
