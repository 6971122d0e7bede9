#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

// A contact hook, and its bit for a class that leaves it alone.
template <typename Argument>
struct ContactHook {
  void (Behaviour::*call)(Argument);
  Behaviour::Hook hook;
};

// Turns the touches found after each physics step into enter, stay and exit hooks. Hooks run
// after the step through weak references, so they may destroy or deactivate anything; a
// collider that is gone or switched off drops out without an exit.
//
// Traits names the collider and collision types, the hooks by phase, the object of a collider's
// body and whether a collider still takes part in the simulation.
template <typename Traits>
class ContactBook {
 public:
  using ColliderType = typename Traits::ColliderType;
  using CollisionType = typename Traits::CollisionType;

  struct Touch {
    ColliderType* a;
    ColliderType* b;
    bool trigger;
    CollisionType seenByA;  // its collider is b
    CollisionType seenByB;  // its collider is a
  };

  // Hooks run in the order of the colliders' ids, not the order the physics found the touches
  // in, so that they run alike however the bodies underneath are paired.
  void Dispatch(std::vector<Touch> touches) {
    std::swap(before_, touching_);
    Gather(touches);
    ended_.clear();
    std::size_t old = 0;
    for (Touching& now : touching_) {
      for (; old < before_.size() && before_[old].key < now.key; ++old) {
        if (Takes(before_[old])) ended_.push_back(old);
      }
      const bool stays = old < before_.size() && before_[old].key == now.key;
      now.phase = stays ? ContactPhase::Stay : ContactPhase::Enter;
      if (stays) ++old;
    }
    for (; old < before_.size(); ++old) {
      if (Takes(before_[old])) ended_.push_back(old);
    }
    for (const Touching& now : touching_) Run(now.phase, now);
    for (std::size_t index : ended_) {
      Touching& gone = before_[index];
      gone.seenByA.contacts.clear();
      gone.seenByB.contacts.clear();
      Run(ContactPhase::Exit, gone);
    }
  }

 private:
  using Key = std::pair<int, int>;
  struct Touching {
    Key key;
    Ref<ColliderType> a, b;
    bool trigger;
    CollisionType seenByA, seenByB;
    ContactPhase phase = ContactPhase::Enter;  // what this step's dispatch runs
  };

  static Key KeyOf(const ColliderType& a, const ColliderType& b) {
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
  }
  // This step's touches into touching_, one per pair of colliders, in key order, each with the
  // collider of the lower id first.
  void Gather(std::vector<Touch>& touches) {
    order_.clear();
    for (std::size_t i = 0; i < touches.size(); ++i)
      order_.emplace_back(KeyOf(*touches[i].a, *touches[i].b), i);
    std::sort(order_.begin(), order_.end());
    touching_.clear();
    for (const auto& [key, index] : order_) {
      Touch& touch = touches[index];
      if (!touching_.empty() && touching_.back().key == key) {
        Merge(touching_.back(), touch);
        continue;
      }
      if (touch.a->GetInstanceID() != key.first) {
        std::swap(touch.a, touch.b);
        std::swap(touch.seenByA, touch.seenByB);
      }
      touching_.push_back({key, touch.a, touch.b, touch.trigger, std::move(touch.seenByA),
                           std::move(touch.seenByB)});
    }
  }
  static void Merge(Touching& into, const Touch& touch) {
    const bool same = into.a.Get() == touch.a;
    auto append = [](CollisionType& to, const CollisionType& from) {
      to.contacts.insert(to.contacts.end(), from.contacts.begin(), from.contacts.end());
    };
    append(into.seenByA, same ? touch.seenByA : touch.seenByB);
    append(into.seenByB, same ? touch.seenByB : touch.seenByA);
  }
  static bool Takes(const Touching& touching) {
    return touching.a && touching.b && Traits::Simulated(*touching.a) &&
           Traits::Simulated(*touching.b);
  }

  // Hooks cannot reach the book, so the pair outlives them; its references may not.
  void Run(ContactPhase phase, const Touching& touching) {
    if (!Takes(touching)) return;
    Notify(phase, touching, *touching.a, *touching.b, touching.seenByA);
    if (!Takes(touching)) return;
    Notify(phase, touching, *touching.b, *touching.a, touching.seenByB);
  }

  void Notify(ContactPhase phase, const Touching& touching, ColliderType& self, ColliderType& other,
              const CollisionType& seen) {
    const Ref<ColliderType> otherRef = &other;
    // Chosen outside the call: in sanitised builds GCC 12 misreads the phase inside it.
    const auto triggerHook = Traits::triggerHooks[static_cast<int>(phase)];
    const auto collisionHook = Traits::collisionHooks[static_cast<int>(phase)];
    CollectReceivers(self, touching.trigger ? triggerHook.hook : collisionHook.hook);
    for (const Ref<Behaviour>& receiver : receivers_) {
      if (!Takes(touching)) return;
      Behaviour* behaviour = receiver.Get();
      if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
      const auto where = [&] {
        return fmt::format("{}.{}", behaviour->GetName(),
                           Traits::HookName(phase, touching.trigger));
      };
      Guard(where, [&] {
        if (touching.trigger) {
          (behaviour->*triggerHook.call)(*otherRef);
        } else {
          (behaviour->*collisionHook.call)(seen);
        }
      });
    }
  }

  // The collider's object, then its body's object when that is another one, without the
  // behaviours known to leave the hook alone. Kept in one buffer: hooks cannot reach the book,
  // so no notice starts inside another.
  void CollectReceivers(const ColliderType& collider, Behaviour::Hook hook) {
    receivers_.clear();
    auto add = [&](const GameObject& object) {
      for (const auto& component : object.Components()) {
        auto* behaviour = ComponentType::As<Behaviour>(component.get());
        if (behaviour && !behaviour->LeavesAlone(hook)) receivers_.emplace_back(behaviour);
      }
    };
    add(collider.GetGameObject());
    const GameObject* body = Traits::BodyObject(collider);
    if (body && body != &collider.GetGameObject()) add(*body);
  }

  // Kept from step to step: this step's touches, the last step's, and what to run on them.
  std::vector<Touching> touching_, before_;
  std::vector<std::pair<Key, std::size_t>> order_;
  std::vector<std::size_t> ended_;
  std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace engine
