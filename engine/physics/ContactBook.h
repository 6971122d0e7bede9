#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace engine {

enum class ContactPhase { Enter, Stay, Exit };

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

  void Dispatch(const std::vector<Touch>& touches) {
    std::unordered_map<Key, Touching, KeyHash> now(touches.size());
    std::vector<Event> events;
    for (const Touch& touch : touches) {
      const Key key = KeyOf(*touch.a, *touch.b);
      if (auto found = now.find(key); found != now.end()) {
        Merge(found->second, touch);
        continue;
      }
      now.emplace(key, Touching{touch.a, touch.b, touch.trigger, touch.seenByA, touch.seenByB});
      events.push_back({touching_.count(key) ? ContactPhase::Stay : ContactPhase::Enter, key});
    }
    std::vector<std::pair<Key, Touching>> ended;
    for (auto& [key, old] : touching_) {
      if (!now.count(key) && Takes(old)) ended.emplace_back(key, std::move(old));
    }
    // Hash order is not creation order; exits go in key order so replays match.
    std::sort(ended.begin(), ended.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    touching_ = std::move(now);
    for (const Event& event : events) {
      if (auto found = touching_.find(event.key); found != touching_.end())
        Run(event.phase, found->second);
    }
    for (auto& [key, old] : ended) {
      old.seenByA.contacts.clear();
      old.seenByB.contacts.clear();
      Run(ContactPhase::Exit, old);
    }
  }

 private:
  using Key = std::pair<int, int>;
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(key.first) << 32) ^
                                        static_cast<std::uint32_t>(key.second));
    }
  };
  struct Touching {
    Ref<ColliderType> a, b;
    bool trigger;
    CollisionType seenByA, seenByB;
  };
  struct Event {
    ContactPhase phase;
    Key key;
  };

  static Key KeyOf(const ColliderType& a, const ColliderType& b) {
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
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
    CollectReceivers(self);
    for (const Ref<Behaviour>& receiver : receivers_) {
      if (!Takes(touching)) return;
      Behaviour* behaviour = receiver.Get();
      if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
      const auto where = [&] {
        return fmt::format("{}.{}", behaviour->GetName(),
                           Traits::HookName(phase, touching.trigger));
      };
      // Chosen outside the call: in sanitised builds GCC 12 misreads the phase inside it.
      const auto triggerHook = Traits::triggerHooks[static_cast<int>(phase)];
      const auto collisionHook = Traits::collisionHooks[static_cast<int>(phase)];
      Guard(where, [&] {
        if (touching.trigger) {
          (behaviour->*triggerHook)(*otherRef);
        } else {
          (behaviour->*collisionHook)(seen);
        }
      });
    }
  }

  // The collider's object, then its body's object when that is another one. Kept in one buffer:
  // hooks cannot reach the book, so no notice starts inside another.
  void CollectReceivers(const ColliderType& collider) {
    receivers_.clear();
    auto add = [&](const GameObject& object) {
      for (const auto& component : object.Components()) {
        if (auto* behaviour = ComponentType::As<Behaviour>(component.get()))
          receivers_.emplace_back(behaviour);
      }
    };
    add(collider.GetGameObject());
    const GameObject* body = Traits::BodyObject(collider);
    if (body && body != &collider.GetGameObject()) add(*body);
  }

  std::unordered_map<Key, Touching, KeyHash> touching_;
  std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace engine
