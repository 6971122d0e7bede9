/*
 * Implements the scene-object helpers, which keep no state of their own between calls. The
 * header's templates instantiate a copy and pass it on to be placed: AddChild ends in AdoptChild,
 * AddSibling in AdoptSibling and AddChildren in PlaceNumberedChild. GetAllChildren supplies the
 * flat list of descendants that name search, sorting, layer changes and switching with children
 * work on. An object's edges come from its collider and its world size from its renderer, and both
 * throw when that component is absent. Anchor and pivot presets index two constant tables, so
 * preset numbers and table order must agree.
 */
#include "app/Support/Extensions/Vantor_ComponentExtensions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/Support/Extensions/ColliderBounds.h"
#include "app/Support/Utils/GameSettings.h"
#include "app/Support/Utils/Vantor_Utilities.h"
#include "engine/core/Log.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Support::Extensions {
namespace {

using engine::Vector2;
using engine::Vector3;

// Works relative to the parent, so callers set the parent first.
void ResetLocalPose(engine::Transform& transform) {
  transform.SetLocalPosition(Vector3::Zero());
  transform.SetLocalRotation(engine::Quaternion::Identity());
  transform.SetLocalScale(Vector3::One());
}

const engine::RendererComponent& RendererOf(const engine::Transform& transform) {
  const auto* renderer = transform.GetGameObject().GetComponent<engine::RendererComponent>();
  if (!renderer) throw std::invalid_argument("The object has no renderer");
  return *renderer;
}

engine::Bounds ColliderBoundsOf(const engine::Transform& transform) {
  const auto* collider = transform.GetGameObject().GetComponent<engine::Collider>();
  if (!collider) throw std::invalid_argument("The object has no 3D collider");
  return ColliderBounds::Of(*collider);
}

// A renderer whose box has some size, or none.
const engine::RendererComponent* SizedRenderer(const engine::Transform& transform) {
  const auto* renderer = transform.GetGameObject().GetComponent<engine::RendererComponent>();
  // Zero extents count as no renderer; such a box would still add its centre to a total.
  return renderer && renderer->GetBounds().extents != Vector3::Zero() ? renderer : nullptr;
}

// Changes its own copy of the point; the member pointer lets one helper serve all six Change
// methods.
Vector3 Replaced(Vector3 point, float Vector3::*coordinate, float value) {
  point.*coordinate = value;
  return point;
}

// Mirrors one coordinate; a point within 1 unit of its image on the positive side goes negative.
float Reflected(float point, float origin) {
  // With origin 5, point 3 has distance 2 and its image 7 is far from it, so 7 is returned. Point
  // 8 has distance 3 and coincides with the image 8, so the result is 2.
  const float distance = std::abs(origin - point);
  return std::abs(origin + distance - point) < 1.0f ? origin - distance : origin + distance;
}

// Corners as fractions of the parent's rectangle. Equal min and max pin to a point; where they
// differ on an axis, the rectangle stretches along it.
struct AnchorRange {
  Vector2 min;
  Vector2 max;
};

// By preset number; BottomStretch keeps the anchors it has.
constexpr std::optional<AnchorRange> kAnchorRanges[] = {
    AnchorRange{{0, 1}, {0, 1}},
    AnchorRange{{0.5f, 1}, {0.5f, 1}},
    AnchorRange{{1, 1}, {1, 1}},
    AnchorRange{{0, 0.5f}, {0, 0.5f}},
    AnchorRange{{0.5f, 0.5f}, {0.5f, 0.5f}},
    AnchorRange{{1, 0.5f}, {1, 0.5f}},
    AnchorRange{{0, 0}, {0, 0}},
    AnchorRange{{0.5f, 0}, {0.5f, 0}},
    AnchorRange{{1, 0}, {1, 0}},
    std::nullopt,
    AnchorRange{{0, 0}, {0, 1}},
    AnchorRange{{1, 0}, {1, 1}},
    AnchorRange{{0.5f, 0}, {0.5f, 1}},
    AnchorRange{{0, 1}, {1, 1}},
    AnchorRange{{0, 0.5f}, {1, 0.5f}},
    AnchorRange{{0, 0}, {1, 0}},
    AnchorRange{{0, 0}, {1, 1}},
};

// By preset number.
constexpr Vector2 kPivots[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0, 0.5f}, {0.5f, 0.5f},
                               {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};

// These checks catch a missing or surplus row, but not rows in the wrong order.
static_assert(std::size(kAnchorRanges) == EnumEntries<AnchorPresets>().size());
static_assert(std::size(kPivots) == EnumEntries<PivotPresets>().size());

// The table's entry for a preset; nothing for a value outside it.
template <typename Entry, std::size_t Count, typename Preset>
std::optional<Entry> Lookup(const Entry (&table)[Count], Preset preset) {
  // A negative preset becomes a huge unsigned number, so the one comparison below rejects it as
  // well.
  const auto index = static_cast<std::size_t>(preset);
  if (index >= Count) return std::nullopt;
  return table[index];
}

}  // namespace

void Vantor_ComponentExtensions::SetObjectActive(engine::Object* obj, bool active) {
  // Without this return a null pointer would fail both casts and end in the throw.
  if (!obj) return;
  if (auto* gameObject = dynamic_cast<engine::GameObject*>(obj)) {
    gameObject->SetActive(active);
  } else if (auto* component = dynamic_cast<engine::Component*>(obj)) {
    component->GetGameObject().SetActive(active);
  } else {
    throw std::invalid_argument("This object has to be a GameObject or a Component!");
  }
}

void Vantor_ComponentExtensions::SetGraphicActive(engine::Graphic* graphic, bool active) {
  // Switches the graphic's whole game object, not just the graphic component.
  if (graphic) graphic->GetGameObject().SetActive(active);
}

void Vantor_ComponentExtensions::AssignText(engine::Text* text, const std::string& shown) {
  if (text && text->GetText() != shown) text->SetText(shown);
}

void Vantor_ComponentExtensions::SetImage(engine::Image* image,
                                          std::shared_ptr<engine::Sprite> imageToSet) {
  // Only the image is checked; a null sprite is handed on to SetSprite.
  if (image) image->SetSprite(std::move(imageToSet));
}

void Vantor_ComponentExtensions::SetImage(engine::Image* image, std::string_view location) {
  if (!image) return;
  const engine::TextAsset* asset = engine::Resources::LoadText(location);
  // A missing asset and one that fails to decode both give a null texture, so they share the log
  // and early return below.
  const auto texture =
      asset ? engine::Texture2D::Decode(asset->bytes, std::string(asset->name)) : nullptr;
  if (!texture) {
    engine::Log::Info("Image Not Found at " + std::string(location));
    return;
  }
  image->SetSprite(GetSprite(texture));
}

std::shared_ptr<engine::Sprite> Vantor_ComponentExtensions::GetSprite(
    std::shared_ptr<engine::Texture2D> tex) {
  if (!tex) throw std::invalid_argument("A sprite needs a texture");
  // Covers the full texture. The size has to be read before tex is moved into Create.
  const engine::Rect whole(0, 0, static_cast<float>(tex->Width()),
                           static_cast<float>(tex->Height()));
  return engine::Sprite::Create(std::move(tex), whole, {0.5f, 0.5f}, 100);
}

std::vector<engine::GameObject*> Vantor_ComponentExtensions::GetFirstLevelChildren(
    const engine::GameObject& obj) {
  std::vector<engine::GameObject*> children;
  for (engine::Transform* child : obj.GetTransform().Children())
    children.push_back(&child->GetGameObject());
  return children;
}

std::vector<engine::GameObject*> Vantor_ComponentExtensions::GetAllChildren(
    const engine::GameObject& obj) {
  std::vector<engine::GameObject*> all;
  // Each child is followed at once by its own subtree: with children B and C, and D under B, the
  // result is B, D, C. Inactive objects are included.
  for (engine::GameObject* child : GetFirstLevelChildren(obj)) {
    all.push_back(child);
    const auto below = GetAllChildren(*child);
    all.insert(all.end(), below.begin(), below.end());
  }
  return all;
}

std::vector<engine::Transform*> Vantor_ComponentExtensions::GetActiveChilds(
    const engine::Transform& trans) {
  std::vector<engine::Transform*> active;
  std::ranges::copy_if(trans.Children(), std::back_inserter(active), [](engine::Transform* child) {
    // Tests the child's own flag, so a child switched on under an inactive parent still counts as
    // active.
    return child->GetGameObject().ActiveSelf();
  });
  return active;
}

std::vector<engine::Transform*> Vantor_ComponentExtensions::GetDeactiveChilds(
    const engine::Transform& trans) {
  std::vector<engine::Transform*> inactive;
  // The exact opposite of the test in GetActiveChilds, so each direct child lands in one of the
  // two lists.
  std::ranges::copy_if(trans.Children(), std::back_inserter(inactive),
                       [](engine::Transform* c) { return !c->GetGameObject().ActiveSelf(); });
  return inactive;
}

std::vector<engine::GameObject*> Vantor_ComponentExtensions::FindObjectsInChildren(
    const engine::GameObject& obj, const std::vector<std::string>& childName) {
  const auto all = GetAllChildren(obj);
  std::vector<engine::GameObject*> found;
  // Results follow the order of the names, not of the tree, and each name yields its first
  // depth-first match. A name without a match is skipped, so the result can be shorter than
  // childName and positions need not correspond; a repeated name yields the same object again.
  for (const std::string& name : childName) {
    const auto match = std::ranges::find_if(
        all, [&name](const engine::GameObject* child) { return child->GetName() == name; });
    if (match != all.end()) found.push_back(*match);
  }
  return found;
}

engine::GameObject* Vantor_ComponentExtensions::AdoptChild(engine::GameObject* copy,
                                                           engine::GameObject* parent,
                                                           bool worldPositionStays,
                                                           bool addAtStart) {
  // Without a parent the copy is returned just as it was instantiated, with pose, layer and active
  // state untouched.
  if (!copy || !parent) return copy;
  engine::Transform& transform = copy->GetTransform();
  transform.SetParent(&parent->GetTransform(), worldPositionStays);
  if (addAtStart) transform.SetAsFirstSibling();
  // Comes after parenting, so the copy ends on the parent's origin with no rotation and unit
  // scale, whichever worldPositionStays was given.
  ResetLocalPose(transform);
  // Only the copy itself takes the layer; its descendants keep theirs.
  copy->SetLayer(parent->Layer());
  copy->SetActive(true);
  return copy;
}

engine::GameObject* Vantor_ComponentExtensions::AdoptSibling(engine::GameObject* copy,
                                                             engine::GameObject* sibling) {
  if (!copy || !sibling) return copy;
  engine::Transform& transform = copy->GetTransform();
  // The sibling's parent may be null, in which case the copy is given no parent either.
  transform.SetParent(sibling->GetTransform().GetParent(), false);
  // Places the copy directly behind its sibling: index 2 gives 3. The index counts within the
  // shared parent, so the parent is set first.
  transform.SetSiblingIndex(sibling->GetTransform().GetSiblingIndex() + 1);
  ResetLocalPose(transform);
  copy->SetLayer(sibling->Layer());
  copy->SetActive(true);
  return copy;
}

// Unlike AdoptChild, leaves the local pose and layer alone. AddChildren counts from 0, so the name
// "Item" gives "Item_0", "Item_1" and so on.
void Vantor_ComponentExtensions::PlaceNumberedChild(engine::GameObject& child,
                                                    engine::GameObject& parent,
                                                    bool worldPositionStays, bool active,
                                                    const std::string& name, int number) {
  child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
  child.SetActive(active);
  child.SetName(name + "_" + std::to_string(number));
}

void Vantor_ComponentExtensions::SetActiveWithChildren(engine::GameObject& parent, bool state) {
  parent.SetActive(state);
  // Overwrites the own flag of every descendant, so children that were individually off do not
  // stay off after switching on.
  for (engine::GameObject* child : GetAllChildren(parent)) child->SetActive(state);
}

void Vantor_ComponentExtensions::DestroyChildren(engine::GameObject& Parent) {
  // Walks a separate list of pointers, so destroying a child cannot disturb the loop.
  for (engine::GameObject* child : GetFirstLevelChildren(Parent)) engine::Destroy(child);
}

void Vantor_ComponentExtensions::ChangeLayersRecursively(engine::GameObject& obj, int layer) {
  obj.SetLayer(layer);
  for (engine::GameObject* child : GetAllChildren(obj)) child->SetLayer(layer);
}

void Vantor_ComponentExtensions::SortChildren(engine::GameObject& inObj) {
  std::vector<engine::Transform*> below;
  for (engine::GameObject* child : GetAllChildren(inObj)) below.push_back(&child->GetTransform());
  // A stable sort keeps transforms that Compare ranks as equal in their depth-first order.
  std::ranges::stable_sort(below, [](const engine::Transform* lhs, const engine::Transform* rhs) {
    return Compare(*lhs, *rhs) < 0;
  });
  for (std::size_t i = 0; i < below.size(); ++i) below[i]->SetSiblingIndex(static_cast<int>(i));
}

// A negative result puts lhs first. Among active objects z 5 comes before z 1, and an inactive one
// at z 9 comes after both, because z is compared only when the active states match.
int Vantor_ComponentExtensions::Compare(const engine::Transform& lhs,
                                        const engine::Transform& rhs) {
  if (&lhs == &rhs) return 0;
  const bool lhsActive = lhs.GetGameObject().ActiveInHierarchy();
  if (lhsActive != rhs.GetGameObject().ActiveInHierarchy()) return lhsActive ? -1 : 1;
  const float lhsZ = lhs.LocalPosition().z, rhsZ = rhs.LocalPosition().z;
  return lhsZ > rhsZ ? -1 : lhsZ < rhsZ ? 1 : 0;
}

// Sets the world coordinate and writes the other two back unchanged.
void Vantor_ComponentExtensions::ChangeX(engine::Transform& t, float x) {
  t.SetPosition(Replaced(t.Position(), &Vector3::x, x));
}

void Vantor_ComponentExtensions::ChangeY(engine::Transform& t, float y) {
  t.SetPosition(Replaced(t.Position(), &Vector3::y, y));
}

void Vantor_ComponentExtensions::ChangeZ(engine::Transform& t, float z) {
  t.SetPosition(Replaced(t.Position(), &Vector3::z, z));
}

// As ChangeX, but relative to the parent.
void Vantor_ComponentExtensions::LocalChangeX(engine::Transform& t, float x) {
  t.SetLocalPosition(Replaced(t.LocalPosition(), &Vector3::x, x));
}

void Vantor_ComponentExtensions::LocalChangeY(engine::Transform& t, float y) {
  t.SetLocalPosition(Replaced(t.LocalPosition(), &Vector3::y, y));
}

void Vantor_ComponentExtensions::LocalChangeZ(engine::Transform& t, float z) {
  t.SetLocalPosition(Replaced(t.LocalPosition(), &Vector3::z, z));
}

// Moves along the world axis, regardless of the object's own rotation.
void Vantor_ComponentExtensions::AddToX(engine::Transform& t, float x) {
  t.SetPosition(t.Position() + Vector3(x, 0, 0));
}

void Vantor_ComponentExtensions::AddToY(engine::Transform& t, float y) {
  t.SetPosition(t.Position() + Vector3(0, y, 0));
}

void Vantor_ComponentExtensions::AddToZ(engine::Transform& t, float z) {
  t.SetPosition(t.Position() + Vector3(0, 0, z));
}

// Measures the world-aligned box, so rotation counts: a box collider of size 2 by 2 centred on x 0
// has its left edge at -1, and at about -1.41 when turned 45 degrees around z.
float Vantor_ComponentExtensions::GetLeftEdge(const engine::Transform& t) {
  return ColliderBoundsOf(t).Min().x;
}

float Vantor_ComponentExtensions::GetRightEdge(const engine::Transform& t) {
  return ColliderBoundsOf(t).Max().x;
}

// Viewport coordinates run from 0 at the left and bottom to 1 at the right and top, which is why
// the four edge methods need just two corners.
float Vantor_ComponentExtensions::GetWorldLeftEdge(const engine::Camera& t) {
  return t.ViewportToWorldPoint({0, 0, 0}).x;
}

float Vantor_ComponentExtensions::GetWorldBottomEdge(const engine::Camera& t) {
  return t.ViewportToWorldPoint({0, 0, 0}).y;
}

float Vantor_ComponentExtensions::GetWorldRightEdge(const engine::Camera& t) {
  return t.ViewportToWorldPoint({1, 1, 1}).x;
}

float Vantor_ComponentExtensions::GetWorldTopEdge(const engine::Camera& t) {
  return t.ViewportToWorldPoint({1, 1, 1}).y;
}

// Counts this object's own renderer only; GetTotalBounds takes in the children.
float Vantor_ComponentExtensions::GetWorldWidth(const engine::Transform& obj) {
  return RendererOf(obj).GetBounds().Size().x;
}

float Vantor_ComponentExtensions::GetWorldHeight(const engine::Transform& obj) {
  return RendererOf(obj).GetBounds().Size().y;
}

float Vantor_ComponentExtensions::GetWidth(const engine::RectTransform& obj) {
  return obj.GetRect().width;
}

float Vantor_ComponentExtensions::GetHeight(const engine::RectTransform& obj) {
  return obj.GetRect().height;
}

engine::Bounds Vantor_ComponentExtensions::GetTotalBounds(const engine::Transform& transform) {
  const auto* own = SizedRenderer(transform);
  // Without a sized renderer the box starts as a point at the object's position, which therefore
  // belongs to the total: an empty parent at x 0 whose child covers 4 to 6 gives 0 to 6.
  engine::Bounds box = own ? own->GetBounds() : engine::Bounds(transform.Position(), {});
  for (const engine::Transform* child : transform.Children()) {
    if (const auto* renderer = SizedRenderer(*child)) box.Encapsulate(renderer->GetBounds());
    // The recursion brings in deeper descendants, and also the position of a child that has no
    // sized renderer.
    box.Encapsulate(GetTotalBounds(*child));
  }
  return box;
}

void Vantor_ComponentExtensions::ScaleAround(engine::Transform& trans, float scaleBy,
                                             Vector3 aroundPoint) {
  const Vector3 position = trans.Position();
  const float oldLength = trans.LocalScale().Magnitude();
  // Checked before anything is changed, so a throw leaves the transform as it was; the length is a
  // divisor below.
  if (oldLength == 0) throw std::invalid_argument("Cannot scale around a point from scale zero");
  // scaleBy is added to x and y, not multiplied, and z keeps its scale.
  trans.SetLocalScale(trans.LocalScale() + Vector3(scaleBy, scaleBy, 0));
  // The offset from aroundPoint grows by the ratio of the scale vectors' lengths, z included.
  // Going from (1, 1, 1) to (2, 2, 1) is 3 / 1.73, about 1.73, so an offset of 2 becomes about
  // 3.46.
  Vector3 moved =
      aroundPoint + (position - aroundPoint) * (trans.LocalScale().Magnitude() / oldLength);
  // The object ends on the world plane z = 0, whatever its depth was before.
  moved.z = 0;
  trans.SetPosition(moved);
}

Vector3 Vantor_ComponentExtensions::getRandomVector3Around(Vector3 inVect3, float upPerAxis,
                                                           float downPerAxis) {
  // Each coordinate gets its own draw with the same two limits.
  const float x = Vantor_Utilities::GetRandomNumberAround(inVect3.x, upPerAxis, downPerAxis);
  const float y = Vantor_Utilities::GetRandomNumberAround(inVect3.y, upPerAxis, downPerAxis);
  const float z = Vantor_Utilities::GetRandomNumberAround(inVect3.z, upPerAxis, downPerAxis);
  return {x, y, z};
}

Vector3 Vantor_ComponentExtensions::PointBetweenTwoVectors(Vector3 vectorOne, Vector3 vectorTwo,
                                                           float DistanceFromOne) {
  // The distance is in world units, not a fraction, and is not clamped: from x 0 towards x 10, a
  // distance of 3 gives 3 and 12 lands beyond the second point.
  return vectorOne + (vectorTwo - vectorOne).Normalized() * DistanceFromOne;
}

// Mirrors across the plane x = origin.x; the origin's y and z play no part.
Vector3 Vantor_ComponentExtensions::ReflectAlongXAxis(Vector3 obj, Vector3 origin) {
  return {Reflected(obj.x, origin.x), obj.y, obj.z};
}

Vector3 Vantor_ComponentExtensions::ReflectAlongYAxis(Vector3 obj, Vector3 origin) {
  return {obj.x, Reflected(obj.y, origin.y), obj.z};
}

Vector3 Vantor_ComponentExtensions::ReflectAlongZAxis(Vector3 obj, Vector3 origin) {
  return {obj.x, obj.y, Reflected(obj.z, origin.z)};
}

engine::Toggle* Vantor_ComponentExtensions::GetActiveToggle(const engine::ToggleGroup& aGroup) {
  const auto on = aGroup.ActiveToggles();
  // When several toggles are on, the first one listed is returned; none gives null.
  return on.empty() ? nullptr : on.front();
}

void Vantor_ComponentExtensions::DebugLog(std::string_view debug) {
  // The setting is read on each call, so a change takes effect with the next message.
  if (GameSettings::Instance().DebugMode) engine::Log::Info(debug);
}

void Vantor_ComponentExtensions::SetAnchor(engine::RectTransform& source, AnchorPresets allign,
                                           int offsetX, int offsetY) {
  // The offset is applied even when the preset leaves the anchors alone.
  source.SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
  // Lookup gives an optional inside an optional here. A preset outside the table leaves the outer
  // one empty and BottomStretch the inner one; value_or folds both into the same case, which keeps
  // the current anchors.
  if (const auto anchors = Lookup(kAnchorRanges, allign).value_or(std::nullopt)) {
    source.SetAnchorMin(anchors->min);
    source.SetAnchorMax(anchors->max);
  }
}

void Vantor_ComponentExtensions::SetPivot(engine::RectTransform& source, PivotPresets preset) {
  // A preset outside the table leaves the pivot unchanged.
  if (const auto pivot = Lookup(kPivots, preset)) source.SetPivot(*pivot);
}

}  // namespace Support::Extensions
