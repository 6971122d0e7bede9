#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class Object;

// Shared cell that points at a live object and is cleared when the object is destroyed: every
// Ref made from the object sees the destruction.
using ObjectCell = std::shared_ptr<Object*>;

// Base of everything that lives in a scene: game objects and their components.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& GetName() const = 0;
  int GetInstanceID() const { return instanceId_; }
  const ObjectCell& Cell() const { return cell_; }

 private:
  friend class World;
  int instanceId_;
  ObjectCell cell_;
};

// Weak reference to an object: tests false once the object is destroyed.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null reference reads naturally
  Ref(T* object) : cell_(object ? object->Cell() : nullptr), object_(object) {}  // NOLINT
  template <typename U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  T* Get() const { return cell_ && *cell_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  void Reset() { *this = Ref(); }

 private:
  T* Checked() const {
    T* object = Get();
    if (!object)
      throw std::logic_error("The object of this reference has been destroyed or was never set");
    return object;
  }

  ObjectCell cell_;
  T* object_ = nullptr;
};

}  // namespace engine
