/*
 * Owns the scenes and drives the life of their objects: creation, activation, reparenting,
 * per-frame hooks and destruction. Behaviours attached during a build wait until EndBuild;
 * otherwise Activate runs Awake and OnEnable at once and queues Start for RunStarts, after which
 * the update passes reach them. Hooks can create, move or destroy almost anything, so the code
 * walks copies, weak references or indices and checks again after each call. Before memory is
 * freed, an object's entries in the schedulers, the behaviour list and the component registry have
 * to be removed.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/routines/InvokeScheduler.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/UiRevision.h"

namespace engine {
namespace {

// Counted on the way in and again on the way out, so nothing the UI looks up while destroy
// hooks run outlives what the change frees. A change away from the UI is not counted.
struct StructureChange {
  explicit StructureChange(bool reachesUi = true) : counted(reachesUi) {
    if (counted) UiRevision::BumpStructure();
  }
  ~StructureChange() {
    if (counted) UiRevision::BumpStructure();
  }
  StructureChange(const StructureChange&) = delete;
  StructureChange& operator=(const StructureChange&) = delete;
  // Decided once at the start, because the transform it was judged by may be freed before the
  // destructor runs.
  const bool counted;
};

// Not owned; World::Use sets it, and null means that no world is in use.
World* current = nullptr;

// Objects of a subtree, parents before children, in sibling order.
void CollectSubtree(GameObject& root, std::vector<GameObject*>& out) {
  // The parent-first order is relied on by RefreshActiveInHierarchy, which reads a parent's new
  // state when it reaches the child.
  out.push_back(&root);
  for (Transform* child : root.GetTransform().Children())
    CollectSubtree(child->GetGameObject(), out);
}

std::vector<Behaviour*> BehavioursOf(const GameObject& object) {
  std::vector<Behaviour*> found;
  // The result is a separate list, so hooks that add or remove components do not disturb the
  // caller's loop.
  for (const auto& component : object.Components()) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) found.push_back(behaviour);
  }
  return found;
}

// A behaviour that counts for hooks: alive, enabled, on an active object.
bool IsRunning(const Behaviour* behaviour) {
  // Null is accepted because callers pass emptied list slots and expired references straight in.
  return behaviour && behaviour->IsEnabled() && behaviour->GetGameObject().ActiveInHierarchy();
}

}  // namespace

World::World(RoutineScheduler& routines, InvokeScheduler& invokes)
    : routines_(routines), invokes_(invokes), persistent_(new Scene("DontDestroyOnLoad", -1, "")) {
  // This scene stays out of scenes_, so unloading all the listed scenes leaves its objects alive.
  persistent_->loaded_ = true;
}

World::~World() {
  // Destruction still runs hooks and calls both schedulers through references, so they must
  // outlive the world.
  DestroyEverything();
}

World& World::Current() {
  if (!current) throw std::logic_error("no engine is running");
  return *current;
}

void World::Use(World* world) {
  current = world;
}

Scene& World::CreateScene(std::string name, int buildIndex, std::string key) {
  scenes_.push_back(std::unique_ptr<Scene>(new Scene(std::move(name), buildIndex, std::move(key))));
  scenes_.back()->loaded_ = true;
  // The first scene becomes the active one without being asked; later ones do so only through
  // SetActiveScene or when no scene is active.
  if (!active_) active_ = scenes_.back().get();
  return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
  const StructureChange change;
  scene.loaded_ = false;
  // Destroy hooks may make new objects in the dying scene; they go with it, a bounded number
  // of rounds, so a hook that always makes one more cannot hang the load.
  for (int round = 0; round < 16 && !scene.roots_.empty(); ++round) DestroyRoots(scene);
  // Objects left after the last round are freed with the scene and get no destroy hooks. Their
  // entries elsewhere must still go, or the schedulers, behaviour list and registry would keep
  // dangling pointers.
  for (const auto& object : scene.objects_) {
    for (Behaviour* behaviour : BehavioursOf(*object)) Forget(*behaviour);
    Unregister(*object);
  }
  // Cleared before the scene is freed; the first remaining scene then takes over, if there is one.
  if (active_ == &scene) active_ = nullptr;
  std::erase_if(scenes_, [&](const auto& s) { return s.get() == &scene; });
  if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void World::DestroyRoots(Scene& scene) {
  // Destroy hooks may destroy other roots: hold them weakly.
  const std::vector<Ref<Transform>> roots(scene.roots_.begin(), scene.roots_.end());
  for (const auto& root : roots) {
    if (root) DestroyGameObject(root->GetGameObject());
  }
}

void World::BeginBuild(Scene* target) {
  // Builds nest. A null target holds back activation without choosing a scene for new objects.
  buildTargets_.push_back(target);
}

void World::EndBuild() {
  buildTargets_.pop_back();
  // Only the outermost build releases the waiting behaviours: with two builds open, the first
  // EndBuild just pops its target. Hooks therefore first run when all the objects are in place.
  if (!buildTargets_.empty()) return;
  for (const auto& waiting : std::exchange(awaitingBuild_, {})) {
    // A behaviour destroyed meanwhile, or on an object that is inactive now, is dropped. In the
    // second case RefreshActiveInHierarchy activates it once its object becomes active.
    if (Behaviour* behaviour = waiting.Get();
        behaviour && behaviour->GetGameObject().ActiveInHierarchy()) {
      Activate(*behaviour);
    }
  }
}

Scene& World::SceneForNewObjects() {
  // The innermost build that names a scene wins, then the active scene.
  for (auto it = buildTargets_.rbegin(); it != buildTargets_.rend(); ++it) {
    if (*it) return **it;
  }
  if (active_) return *active_;
  // Objects made before any scene is loaded live in a scene of their own.
  return CreateScene("Untitled", -1, "");
}

GameObject* World::CreateGameObject(std::string name) {
  Scene& scene = SceneForNewObjects();
  auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
  GameObject* created = object.get();
  // The transform is wired by hand because AttachComponent already asks the object for its
  // transform. The scene owns the object; the caller gets a plain pointer.
  auto transform = std::make_unique<Transform>();
  created->transform_ = transform.get();
  transform->gameObject_ = created;
  created->components_.push_back(std::move(transform));
  registry_.Add(*created->transform_);
  // Arrival numbers only grow, so they give component searches a stable order within a scene.
  created->sceneArrival_ = nextArrival_++;
  scene.objects_.push_back(std::move(object));
  scene.roots_.push_back(created->transform_);
  return created;
}

void World::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
  if (object.GetTransform().PartOfUi()) UiRevision::BumpStructure();
  component->gameObject_ = &object;
  auto* behaviour = dynamic_cast<Behaviour*>(component.get());
  object.components_.push_back(std::move(component));
  registry_.Add(*object.components_.back());
  if (!behaviour) return;
  // Remembering the index lets Forget clear the entry without a search; CompactBehaviours must
  // renumber it whenever entries shift.
  behaviour->slot_ = behaviours_.size();
  behaviours_.push_back(behaviour);
  // During a build the behaviour waits for EndBuild. On an inactive object nothing runs yet, and
  // activating the object later does this step.
  if (!buildTargets_.empty()) {
    awaitingBuild_.push_back(behaviour);
  } else if (object.ActiveInHierarchy()) {
    Activate(*behaviour);
  }
}

template <typename Call>
void World::Guarded(Behaviour& behaviour, const char* name, Call&& call) {
  Guard([&] { return fmt::format("{}.{}", behaviour.GetName(), name); }, call);
}

void World::RunHook(Behaviour& behaviour, void (Behaviour::*hook)(), const char* name) {
  Guarded(behaviour, name, [&] { (behaviour.*hook)(); });
}

void World::Activate(Behaviour& behaviour) {
  if (behaviour.GetTransform().PartOfUi()) UiRevision::Bump();
  const Ref<Behaviour> alive = &behaviour;
  if (!behaviour.awoken_) {
    // Set before the hook, so an Awake that leads back here does not run a second time. Awake also
    // runs for a disabled behaviour, as long as its object is activated.
    behaviour.awoken_ = true;
    RunHook(behaviour, &Behaviour::Awake, "Awake");
  }
  // Awake may have destroyed, disabled or already enabled this behaviour. The weak reference is
  // tested first because the other checks read the object itself.
  if (!alive || !IsRunning(&behaviour) || behaviour.wasEnabled_) return;
  // Records that OnEnable was given, so that each OnDisable answers exactly one OnEnable.
  behaviour.wasEnabled_ = true;
  RunHook(behaviour, &Behaviour::OnEnable, "OnEnable");
  // Switching off and on before the first Start queues the behaviour twice; RunStarts skips the
  // second entry through started_.
  if (alive && !behaviour.started_) startQueue_.push_back(alive);
}

void World::Deactivate(Behaviour& behaviour) {
  if (behaviour.GetTransform().PartOfUi()) UiRevision::Bump();
  // Routines stop even if the behaviour was disabled and gets no OnDisable below.
  routines_.StopAll(behaviour);
  if (!behaviour.wasEnabled_) return;
  behaviour.wasEnabled_ = false;
  RunHook(behaviour, &Behaviour::OnDisable, "OnDisable");
}

void World::SetEnabled(Behaviour& behaviour, bool enabled) {
  if (behaviour.enabled_ == enabled) return;
  behaviour.enabled_ = enabled;
  if (behaviour.GetTransform().PartOfUi()) UiRevision::Bump();
  // Here only the flag changes. Activate reads it later, when the object becomes active or the
  // build ends.
  if (!behaviour.awoken_ || !behaviour.GetGameObject().ActiveInHierarchy()) return;
  if (enabled) {
    Activate(behaviour);
  } else if (behaviour.wasEnabled_) {
    // Unlike Deactivate, disabling alone does not stop the behaviour's routines.
    behaviour.wasEnabled_ = false;
    RunHook(behaviour, &Behaviour::OnDisable, "OnDisable");
  }
}

void World::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  RefreshActiveInHierarchy(object);
}

void World::RefreshActiveInHierarchy(GameObject& root) {
  if (root.GetTransform().TouchesUi()) UiRevision::Bump();
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  std::vector<Ref<GameObject>> changed;
  // All flags are settled before the first hook, so hooks see the final state of the whole
  // subtree. An object with its own flag on under a parent just switched off becomes inactive too.
  for (GameObject* object : subtree) {
    const Transform* parent = object->GetTransform().GetParent();
    const bool active =
        object->activeSelf_ && (!parent || parent->GetGameObject().activeInHierarchy_);
    // Objects whose effective state stays the same, such as a child switched off by itself, get no
    // hooks.
    if (active == object->activeInHierarchy_) continue;
    object->activeInHierarchy_ = active;
    changed.push_back(object);
  }
  for (const auto& ref : changed) {
    GameObject* object = ref.Get();
    if (!object || object->destroying_) continue;
    for (Behaviour* behaviour : BehavioursOf(*object)) {
      const Ref<Behaviour> alive = behaviour;
      if (!alive) continue;
      // The flag is read again because an earlier hook may have switched the object back.
      if (!object->activeInHierarchy_) {
        Deactivate(*behaviour);
      } else if (!buildTargets_.empty()) {
        // A behaviour can be in this list twice, since AttachComponent may have added it; the
        // second Activate finds it awoken and enabled and does nothing more.
        awaitingBuild_.push_back(alive);
      } else {
        Activate(*behaviour);
      }
    }
  }
}

void World::SetParent(Transform& transform, Transform* parent, bool worldPositionStays) {
  if (parent == transform.parent_) return;
  // IsChildOf is also true for the transform itself, so this refuses self-parenting as well as
  // cycles.
  if (parent && parent->IsChildOf(transform)) {
    Log::Error("Cannot make '{}' a child of its own descendant '{}'", transform.GetName(),
               parent->GetName());
    return;
  }
  const bool fromUi = transform.TouchesUi();
  // The world pose is read before the links change; afterwards it would be computed from the new
  // parent.
  const Vector3 position = transform.Position();
  const Quaternion rotation = transform.Rotation();
  const Vector3 scale = transform.LossyScale();
  // Siblings depends on parent_, so the old list has to be fetched before parent_ is replaced.
  auto& oldSiblings = transform.Siblings();
  oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), &transform));
  transform.parent_ = parent;
  transform.Invalidate();
  GameObject& object = transform.GetGameObject();
  if (parent) {
    parent->children_.push_back(&transform);
    if (&parent->GetGameObject().GetScene() != &object.GetScene()) {
      // The subtree follows its new parent into that scene; its root entry is already gone.
      object.scene_->roots_.push_back(&transform);
      MoveToScene(object, parent->GetGameObject().GetScene());
      // MoveToScene carried the temporary root entry along, and scene_ now names the new scene.
      // The entry is removed there because a transform with a parent is not a root.
      auto& roots = object.scene_->roots_;
      roots.erase(std::find(roots.begin(), roots.end(), &transform));
    }
  } else {
    object.scene_->roots_.push_back(&transform);
  }
  if (worldPositionStays) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    // A world scale of 6 under a parent scale of 2 becomes 3 locally. Where the parent's scale is
    // 0 no ratio exists, and the world value is used as it is.
    auto ratio = [](float a, float b) { return b == 0.0f ? a : a / b; };
    transform.localScale_ = {ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y),
                             ratio(scale.z, parentScale.z)};
    // The scale was written directly and not through Assign, so the cached pose must be marked
    // stale by hand.
    transform.Invalidate();
  }
  // Counts a subtree that touched the UI before the move as well as one that enters it now.
  if (fromUi || (parent && parent->PartOfUi())) UiRevision::BumpStructure();
  // The new parent may differ in activity from the old one, which can switch the whole subtree on
  // or off.
  RefreshActiveInHierarchy(object);
}

void World::MoveToScene(GameObject& root, Scene& scene) {
  Scene& from = *root.scene_;
  if (&from == &scene) return;
  std::vector<GameObject*> subtree;
  CollectSubtree(root, subtree);
  const std::unordered_set<GameObject*> moving(subtree.begin(), subtree.end());
  // Going through the old scene's list, not the subtree, keeps the moved objects in their former
  // relative order.
  for (auto& owned : from.objects_) {
    if (owned && moving.count(owned.get())) {
      owned->scene_ = &scene;
      // A new number places moved objects after those already in the target scene.
      owned->sceneArrival_ = nextArrival_++;
      scene.objects_.push_back(std::move(owned));
    }
  }
  // Moving the owners out left null entries; they are removed after the loop so that it does not
  // shift the list under itself.
  std::erase(from.objects_, nullptr);
  auto& fromRoots = from.roots_;
  if (const auto it = std::find(fromRoots.begin(), fromRoots.end(), &root.GetTransform());
      it != fromRoots.end()) {
    fromRoots.erase(it);
    scene.roots_.push_back(&root.GetTransform());
  }
}

void World::DontDestroyOnLoad(GameObject& object) {
  // The whole tree moves, starting at the topmost ancestor, even when a nested object is passed.
  MoveToScene(object.GetTransform().GetRoot().GetGameObject(), *persistent_);
}

void World::Destroy(Object* object, double due) {
  if (!object) return;
  // The object stays alive until ProcessDestroys is called with a time that has reached due.
  pendingDestroys_.push_back({object, due});
}

bool World::IsPendingDestroy(const Object* object) const {
  return std::any_of(pendingDestroys_.begin(), pendingDestroys_.end(),
                     [&](const PendingDestroy& p) { return p.object.Get() == object; });
}

void World::DestroyImmediate(Object* object) {
  // ProcessDestroys relies on null being accepted: if a parent and its child are both due, the
  // child may be gone when its turn comes.
  if (!object) return;
  if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
    DestroyGameObject(*gameObject);
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    DestroyComponent(*component);
  } else {
    throw std::logic_error("Only game objects and components can be destroyed");
  }
}

void World::ProcessDestroys(double gameTime) {
  if (pendingDestroys_.empty()) return;
  std::vector<Ref<Object>> due;
  // Due entries are collected first, because destroy hooks may call Destroy and grow this list. An
  // entry due at 5.0 stays at time 4.9 and is taken at 5.0.
  std::erase_if(pendingDestroys_, [&](const PendingDestroy& pending) {
    if (!pending.object) return true;
    if (pending.due > gameTime) return false;
    due.push_back(pending.object);
    return true;
  });
  for (const auto& object : due) DestroyImmediate(object.Get());
}

void World::DestroyGameObject(GameObject& object) {
  const StructureChange change(object.GetTransform().TouchesUi());
  // A destroy hook may ask for the same object again, or for one below it; the outer call finishes
  // the work.
  if (object.destroying_) return;
  const Ref<GameObject> alive = &object;
  std::vector<GameObject*> subtree;
  CollectSubtree(object, subtree);
  std::vector<Ref<Behaviour>> behaviours;
  for (GameObject* member : subtree) {
    // The whole subtree is marked before the first hook, so component searches made from hooks no
    // longer find it.
    member->destroying_ = true;
    for (Behaviour* behaviour : BehavioursOf(*member)) behaviours.push_back(behaviour);
  }
  // Every behaviour of the subtree is deactivated before the first OnDestroy, so OnDestroy hooks
  // run with the subtree's behaviours already switched off.
  for (const auto& behaviour : behaviours) {
    if (behaviour) Deactivate(*behaviour);
  }
  for (const auto& behaviour : behaviours) {
    // A behaviour that never had Awake gets no OnDestroy either.
    if (behaviour && behaviour->awoken_) RunHook(*behaviour, &Behaviour::OnDestroy, "OnDestroy");
  }
  for (const auto& behaviour : behaviours) {
    if (behaviour) Forget(*behaviour);
  }
  // The subtree may have changed in the hooks; take it again before freeing.
  if (!alive) return;
  Transform& transform = object.GetTransform();
  auto& siblings = transform.Siblings();
  // The entry is removed while parent_ still leads to the right sibling list; only then is the
  // link cut.
  siblings.erase(std::find(siblings.begin(), siblings.end(), &transform));
  transform.parent_ = nullptr;
  transform.Invalidate();
  subtree.clear();
  CollectSubtree(object, subtree);
  for (GameObject* member : subtree) {
    // Hooks may have attached new behaviours. Forgetting one twice is harmless, since Forget
    // checks the slot before clearing it.
    for (Behaviour* behaviour : BehavioursOf(*member)) Forget(*behaviour);
  }
  std::unordered_set<GameObject*> doomed(subtree.begin(), subtree.end());
  // Both scene pointers are read before the loop starts, so the second pass does not touch the
  // freed object. If they are the same scene, the second pass finds nothing left.
  for (Scene* scene : {persistent_.get(), object.scene_}) {
    auto& objects = scene->objects_;
    // Holds the owners until the end of this pass, so the objects are freed only after the scene's
    // list has been closed up.
    std::vector<std::unique_ptr<GameObject>> freed;
    for (auto& owned : objects) {
      if (owned && doomed.count(owned.get())) {
        Unregister(*owned);
        freed.push_back(std::move(owned));
      }
    }
    std::erase(objects, nullptr);
  }
}

void World::DestroyComponent(Component& component) {
  const StructureChange change(component.GetTransform().PartOfUi());
  if (dynamic_cast<Transform*>(&component)) {
    throw std::logic_error(
        "Destroying the transform component is not permitted. Destroy the game object instead.");
  }
  GameObject& object = component.GetGameObject();
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    const Ref<Behaviour> alive = behaviour;
    Deactivate(*behaviour);
    if (alive && behaviour->awoken_) RunHook(*behaviour, &Behaviour::OnDestroy, "OnDestroy");
    // The hooks may have destroyed this component or its whole object, and then nothing remains to
    // be done.
    if (!alive) return;
    Forget(*behaviour);
  }
  auto& components = object.components_;
  const auto it = std::find_if(components.begin(), components.end(),
                               [&](const auto& c) { return c.get() == &component; });
  if (it == components.end()) return;
  // The registry holds plain pointers, so the entry goes before the component is freed.
  registry_.Remove(component);
  components.erase(it);
}

void World::Forget(Behaviour& behaviour) {
  routines_.StopAll(behaviour);
  invokes_.Cancel(behaviour);
  // The check makes repeated calls harmless. The entry is nulled and not erased because an update
  // pass may be walking the list by index; CompactBehaviours closes the gap later.
  if (behaviour.slot_ < behaviours_.size() && behaviours_[behaviour.slot_] == &behaviour) {
    behaviours_[behaviour.slot_] = nullptr;
    behavioursHaveGaps_ = true;
  }
}

void World::ForEachObject(const std::function<void(GameObject&)>& visit) const {
  auto visitScene = [&](const Scene& scene) {
    // Indices with a fresh size check let the visitor create objects, which may reallocate the
    // list and would break iterators. Objects added to this scene on the way are visited too.
    for (std::size_t i = 0; i < scene.objects_.size(); ++i) {
      if (scene.objects_[i] && !scene.objects_[i]->destroying_) visit(*scene.objects_[i]);
    }
  };
  for (std::size_t i = 0; i < scenes_.size(); ++i) visitScene(*scenes_[i]);
  visitScene(*persistent_);
}

void World::ForEachActiveBehaviour(const std::function<void(Behaviour&)>& visit) const {
  // The count is fixed up front, so behaviours attached by the visitor are not visited in this
  // pass.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (Behaviour* behaviour = behaviours_[i]; IsRunning(behaviour) && behaviour->awoken_)
      visit(*behaviour);
  }
}

const std::vector<Component*>& World::RegisteredOfType(std::size_t slot,
                                                       ComponentRegistry::Matcher matches) {
  return registry_.Members(slot, matches, [&](const ComponentRegistry::ComponentVisitor& visit) {
    auto visitScene = [&](const Scene& scene) {
      for (const auto& object : scene.objects_) {
        for (const auto& component : object->components_) visit(*component);
      }
    };
    for (const auto& scene : scenes_) visitScene(*scene);
    visitScene(*persistent_);
  });
}

void World::Unregister(const GameObject& object) {
  // Has to run while the object still holds its components, since it takes the pointers to remove
  // from there.
  for (const auto& component : object.components_) registry_.Remove(*component);
}

// Where a component comes in a walk over the world: its scene, its object's arrival there, its
// own place on the object.
struct World::Placed {
  std::size_t scene;
  std::uint64_t arrival;
  std::size_t place;
  Component* component;
  bool operator<(const Placed& other) const {
    // Compares scene, then arrival, then place: {0, 7, 1} comes before {0, 9, 0}, and both come
    // before {1, 2, 0}.
    return std::tie(scene, arrival, place) < std::tie(other.scene, other.arrival, other.place);
  }
};

std::optional<World::Placed> World::PlaceOf(Component& component, bool includeInactive) const {
  const GameObject& object = component.GetGameObject();
  // Objects being destroyed are left out even when inactive ones are asked for.
  if (object.destroying_ || (!includeInactive && !object.ActiveInHierarchy())) return std::nullopt;
  // The persistent scene is not in scenes_, so for its objects the search ends at the list's size
  // and they sort after all others.
  std::size_t scene = 0;
  while (scene < scenes_.size() && scenes_[scene].get() != object.scene_) ++scene;
  // There is no end check: the component must still be in its object's list.
  std::size_t place = 0;
  while (object.components_[place].get() != &component) ++place;
  return Placed{scene, object.sceneArrival_, place, &component};
}

std::vector<Component*> World::ComponentsOfType(std::size_t slot,
                                                ComponentRegistry::Matcher matches,
                                                bool includeInactive) {
  std::vector<Placed> placed;
  for (Component* component : RegisteredOfType(slot, matches)) {
    if (const auto where = PlaceOf(*component, includeInactive)) placed.push_back(*where);
  }
  // Sorting by place makes the result independent of the order in which the registry lists its
  // members.
  std::sort(placed.begin(), placed.end());
  std::vector<Component*> found;
  found.reserve(placed.size());
  for (const Placed& where : placed) found.push_back(where.component);
  return found;
}

Component* World::FirstComponentOfType(std::size_t slot, ComponentRegistry::Matcher matches,
                                       bool includeInactive) {
  std::optional<Placed> first;
  for (Component* component : RegisteredOfType(slot, matches)) {
    const auto where = PlaceOf(*component, includeInactive);
    // Keeping the smallest place gives the same component that ComponentsOfType would list first,
    // without sorting.
    if (where && (!first || *where < *first)) first = where;
  }
  return first ? first->component : nullptr;
}

template <typename Method>
void World::ForEachRunning(Method hook, Behaviour::Hook bit, const char* name) {
  // Behaviours added during the pass have not started, so they wait for the next frame.
  const std::size_t count = behaviours_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // The slot is read on each turn because an earlier hook may have destroyed this behaviour and
    // left null here.
    Behaviour* behaviour = behaviours_[i];
    if (behaviour && !behaviour->LeavesAlone(bit) && behaviour->started_ && IsRunning(behaviour))
      RunHook(*behaviour, hook, name);
  }
}

void World::RunStarts() {
  // A Start hook can activate further behaviours; the outer loop gives them their Start within the
  // same call.
  while (!startQueue_.empty()) {
    for (const auto& queued : std::exchange(startQueue_, {})) {
      Behaviour* behaviour = queued.Get();
      // An entry that is not running now is dropped for good; Activate queues the behaviour again
      // when it is next enabled.
      if (!IsRunning(behaviour) || behaviour->started_) continue;
      behaviour->started_ = true;
      RunHook(*behaviour, &Behaviour::Start, "Start");
    }
  }
}

void World::RunFixedUpdate() {
  ForEachRunning(&Behaviour::FixedUpdate, Behaviour::kFixedUpdate, "FixedUpdate");
}
void World::RunUpdate() {
  ForEachRunning(&Behaviour::Update, Behaviour::kUpdate, "Update");
}

void World::RunLateUpdate() {
  ForEachRunning(&Behaviour::LateUpdate, Behaviour::kLateUpdate, "LateUpdate");
  // The index walks of the update passes are over here, so the gaps left by Forget can be closed.
  CompactBehaviours();
}

void World::CompactBehaviours() {
  if (!behavioursHaveGaps_) return;
  std::erase(behaviours_, nullptr);
  // Closing gaps shifts entries, so slots are renumbered: [A, null, C] becomes [A, C] and C's slot
  // goes from 2 to 1.
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->slot_ = i;
  behavioursHaveGaps_ = false;
}

void World::BroadcastPause(bool paused) {
  ForEachActiveBehaviour([&](Behaviour& b) {
    // RunHook only takes hooks without arguments, so the call that passes the flag is wrapped
    // here.
    Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
  });
}

void World::BroadcastFocus(bool focused) {
  ForEachActiveBehaviour([&](Behaviour& b) {
    Guarded(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
  });
}

void World::BroadcastQuit() {
  ForEachActiveBehaviour(
      [&](Behaviour& b) { RunHook(b, &Behaviour::OnApplicationQuit, "OnApplicationQuit"); });
}

void World::DestroyEverything() {
  while (!scenes_.empty()) UnloadScene(*scenes_.back());
  Scene& persistent = *persistent_;
  // Bounded as in UnloadScene, because destroy hooks may keep adding persistent objects.
  for (int round = 0; round < 16 && !persistent.roots_.empty(); ++round) DestroyRoots(persistent);
  pendingDestroys_.clear();
  startQueue_.clear();
  CompactBehaviours();
}

}  // namespace engine
