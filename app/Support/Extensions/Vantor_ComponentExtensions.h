#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Support/Extensions/AnchorPresets.h"
#include "app/Support/Extensions/PivotPresets.h"
#include "app/Support/Extensions/ValueNamePair.h"
#include "app/Support/Extensions/Vantor_EnumeratorExtensions.h"
#include "app/Support/Utils/FieldInfo.h"
#include "engine/core/Object.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Camera;
class Graphic;
class Image;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Support::Extensions {

// Helpers over scene objects and components: switching on and off, children, positions and
// edges, anchors and pivots, texts, images and sprites. Pointer parameters may be null where the
// helper is documented to do nothing then; a reference that may outlive its object is a Ref.
struct Vantor_ComponentExtensions {
  // A game object, or a component's game object. Any other kind of object throws
  // std::invalid_argument.
  static void Activate(engine::Object* obj) { SetObjectActive(obj, true); }
  static void Deactivate(engine::Object* obj) { SetObjectActive(obj, false); }
  // UI texts and images: never throw.
  static void Activate(engine::Graphic* graphic) { SetGraphicActive(graphic, true); }
  static void Deactivate(engine::Graphic* graphic) { SetGraphicActive(graphic, false); }
  template <typename T>
  static void Activate(const engine::Ref<T>& ref) {
    Activate(ref.Get());
  }
  template <typename T>
  static void Deactivate(const engine::Ref<T>& ref) {
    Deactivate(ref.Get());
  }

  // Shows the value's text form, or nothing for no value; only writes when the text changes.
  static void SetText(engine::Text* text) { AssignText(text, ""); }
  template <typename V>
  static void SetText(engine::Text* text, const std::optional<V>& value) {
    AssignText(text, value ? FieldText(*value) : "");
  }
  template <typename V>
  static void SetText(engine::Text* text, const V& value) {
    AssignText(text, FieldText(value));
  }

  static void SetImage(engine::Image* image, std::shared_ptr<engine::Sprite> imageToSet);
  // A picture among the built-in resources; logs "Image Not Found at <location>" when there is
  // none that decodes, and leaves the image as it was.
  static void SetImage(engine::Image* image, std::string_view location);
  // Throws std::invalid_argument for no texture.
  static std::shared_ptr<engine::Sprite> GetSprite(std::shared_ptr<engine::Texture2D> tex);

  template <typename T>
  static bool HasComponent(const engine::GameObject* obj) {
    return obj && obj->GetComponent<T>() != nullptr;
  }
  static std::vector<engine::GameObject*> GetFirstLevelChildren(const engine::GameObject& obj);
  // Depth first, each child before its own descendants; the object itself left out.
  static std::vector<engine::GameObject*> GetAllChildren(const engine::GameObject& obj);
  static std::vector<engine::Transform*> GetActiveChilds(const engine::Transform& trans);
  static std::vector<engine::Transform*> GetDeactiveChilds(const engine::Transform& trans);
  template <typename T>
  static T* FindComponentInAllChildren(const engine::GameObject& obj) {
    for (engine::GameObject* child : GetAllChildren(obj))
      if (T* component = child->GetComponent<T>()) return component;
    return nullptr;
  }
  static std::vector<engine::GameObject*> FindObjectsInChildren(
      const engine::GameObject& obj, const std::vector<std::string>& childName);

  // Original is an object template, or an object built from one.
  template <typename Original>
  static engine::GameObject* AddChild(engine::GameObject* parent, const Original& original,
                                      bool worldPositionStays = false, bool addAtStart = false) {
    return AdoptChild(engine::Instantiate(original), parent, worldPositionStays, addAtStart);
  }
  template <typename Original>
  static engine::GameObject* AddSibling(engine::GameObject* sibling, const Original& original) {
    return AdoptSibling(engine::Instantiate(original), sibling);
  }
  // isDisabled true makes the copies active, as it always has.
  template <typename Original>
  static std::vector<engine::GameObject*> AddChildren(engine::GameObject& Parent,
                                                      const Original& Child,
                                                      bool worldPositionStays, bool isDisabled,
                                                      const std::string& name,
                                                      int NumberOfChildren = 0) {
    std::vector<engine::GameObject*> children;
    for (int i = 0; i < NumberOfChildren; ++i) {
      children.push_back(engine::Instantiate(Child));
      PlaceNumberedChild(*children.back(), Parent, worldPositionStays, isDisabled, name, i);
    }
    return children;
  }
  static void SetActiveWithChildren(engine::GameObject& parent, bool state);
  static void DestroyChildren(engine::GameObject& Parent);
  // The engine numbers layers and has no table of layer names, so the layer goes by number.
  static void ChangeLayersRecursively(engine::GameObject& obj, int layer);
  static void SortChildren(engine::GameObject& inObj);
  // Active in the hierarchy first, then the larger local z.
  static int Compare(const engine::Transform& lhs, const engine::Transform& rhs);

  static void ChangeX(engine::Transform& t, float x);
  static void ChangeY(engine::Transform& t, float y);
  static void ChangeZ(engine::Transform& t, float z);
  static void LocalChangeX(engine::Transform& t, float x);
  static void LocalChangeY(engine::Transform& t, float y);
  static void LocalChangeZ(engine::Transform& t, float z);
  static void AddToX(engine::Transform& t, float x);
  static void AddToY(engine::Transform& t, float y);
  static void AddToZ(engine::Transform& t, float z);
  static float GetXPos(const engine::Transform& t) { return t.Position().x; }
  static float GetYPos(const engine::Transform& t) { return t.Position().y; }
  static float GetZPos(const engine::Transform& t) { return t.Position().z; }
  static float GetXLocalPos(const engine::Transform& t) { return t.LocalPosition().x; }
  static float GetYLocalPos(const engine::Transform& t) { return t.LocalPosition().y; }
  static float GetZLocalPos(const engine::Transform& t) { return t.LocalPosition().z; }

  // Of the object's 3D collider; throws std::invalid_argument when it has none.
  static float GetLeftEdge(const engine::Transform& t);
  static float GetRightEdge(const engine::Transform& t);
  static float GetWorldLeftEdge(const engine::Camera& t);
  static float GetWorldBottomEdge(const engine::Camera& t);
  static float GetWorldRightEdge(const engine::Camera& t);
  static float GetWorldTopEdge(const engine::Camera& t);
  static float GetWorldWidth(const engine::Camera& t) { return GetWorldRightEdge(t); }
  // Of the object's renderer; throws std::invalid_argument when it has none.
  static float GetWorldWidth(const engine::Transform& obj);
  static float GetWorldHeight(const engine::Transform& obj);
  static float GetWidth(const engine::RectTransform& obj);
  static float GetHeight(const engine::RectTransform& obj);
  static engine::Bounds GetTotalBounds(const engine::Transform& transform);
  static void ScaleAround(engine::Transform& trans, float scaleBy, engine::Vector3 aroundPoint);
  static engine::Vector3 getRandomVector3Around(engine::Vector3 inVect3, float upPerAxis,
                                                float downPerAxis);
  static engine::Vector3 PointBetweenTwoVectors(engine::Vector3 vectorOne,
                                                engine::Vector3 vectorTwo, float DistanceFromOne);
  static engine::Vector3 ReflectAlongXAxis(engine::Vector3 obj, engine::Vector3 origin);
  static engine::Vector3 ReflectAlongYAxis(engine::Vector3 obj, engine::Vector3 origin);
  static engine::Vector3 ReflectAlongZAxis(engine::Vector3 obj, engine::Vector3 origin);

  static engine::Toggle* GetActiveToggle(const engine::ToggleGroup& aGroup);
  template <typename T>
  static bool RemoveAndDestroyObject(std::vector<T*>& list, T* obj) {
    if (!Vantor_EnumeratorExtensions::FindAndRemove(list, obj)) return false;
    engine::Destroy(obj);
    return true;
  }
  // Written only while the settings' DebugMode is on.
  template <typename T>
  static void CustomLog(const T& /*obj*/, std::string_view debug) {
    DebugLog(debug);
  }

  // The fields of T's field list (see FieldInfo.h) that hold something other than a default.
  template <typename T>
  static std::vector<ValueNamePair> GetValidFields(const T& obj) {
    std::vector<ValueNamePair> valid;
    for (const auto& field : T::Fields())
      if (!field.holdsDefault(obj)) valid.push_back({field.name, field.get(obj)});
    return valid;
  }
  template <typename T>
  static T GetDefault() {
    return T{};
  }

  static void SetAnchor(engine::RectTransform& source, AnchorPresets allign, int offsetX = 0,
                        int offsetY = 0);
  static void SetPivot(engine::RectTransform& source, PivotPresets preset);

 private:
  static void SetObjectActive(engine::Object* obj, bool active);
  static void SetGraphicActive(engine::Graphic* graphic, bool active);
  static void AssignText(engine::Text* text, const std::string& shown);
  static engine::GameObject* AdoptChild(engine::GameObject* copy, engine::GameObject* parent,
                                        bool worldPositionStays, bool addAtStart);
  static engine::GameObject* AdoptSibling(engine::GameObject* copy, engine::GameObject* sibling);
  static void PlaceNumberedChild(engine::GameObject& child, engine::GameObject& parent,
                                 bool worldPositionStays, bool active, const std::string& name,
                                 int number);
  static void DebugLog(std::string_view debug);
};

}  // namespace Support::Extensions
