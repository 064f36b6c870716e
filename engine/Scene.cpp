/*
 * Carries objects and components through their lives: Awake and OnEnable on activation, Start
 * before the first Update, OnDisable when hidden, OnDestroy at the end. Changes of structure call
 * Touch, which moves a version number on the runtime, and the list of components to visit each
 * frame is reused while that number stands. Destroy only marks an object; FlushDestroyed later
 * tells its components and frees it, so pointers held during a walk stay valid.
 */
#include "engine/Scene.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

// ---- Component ----

void Component::Update() { updates_ = false; }

// Numbers the dynamic types from 0 in the order they are first met, shared by all runtimes, so
// that a number can serve as an index into a vector.
uint32_t ComponentClass(const Component& component) {
  static std::unordered_map<std::type_index, uint32_t> numbers;
  return numbers.try_emplace(std::type_index(typeid(component)), static_cast<uint32_t>(numbers.size())).first->second;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->IsDestroyed()) {
    Log::Error("Routine couldn't be started because the object " + (gameObject_ ? gameObject_->name : std::string("?")) +
               " is inactive");
    // The empty handle has id 0, which the scheduler never gives out, so stopping it does nothing.
    return {};
  }
  return Runtime::Current().scheduler.Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Runtime::Current().scheduler.Stop(handle); }

void Component::StopAllRoutines() { Runtime::Current().scheduler.StopAll(this); }

// ---- GameObject ----

GameObject::GameObject(Scene* scene, uint64_t id, std::string name) : name(std::move(name)), scene_(scene), id_(id) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void GameObject::SetParent(GameObject* parent) {
  if (parent == parent_ || parent == this) return;
  scene_->runtime().Touch();  // a child takes on its new parent's activity
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
}

// Climbs the parents, applying each one's scale and then its offset: local x 2 under a parent at x
// 10 with scale 3 gives 16. Scale leaves z alone.
Vec3 GameObject::WorldPosition() const {
  Vec3 p = transform.localPosition;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    p.x = p.x * o->transform.localScale.x + o->transform.localPosition.x;
    p.y = p.y * o->transform.localScale.y + o->transform.localPosition.y;
    p.z += o->transform.localPosition.z;
  }
  return p;
}

void GameObject::SetWorldPosition(Vec3 world) {
  if (!parent_) {
    transform.localPosition = world;
    return;
  }
  // Undoes WorldPosition: world x 16 with origin 10 and scale 3 gives back 2. A zero scale is
  // replaced by 1 to avoid dividing by zero.
  const Vec3 origin = parent_->WorldPosition();
  Vec2 scale{1, 1};
  for (const GameObject* o = parent_; o; o = o->parent_) {
    scale.x *= o->transform.localScale.x;
    scale.y *= o->transform.localScale.y;
  }
  transform.localPosition = {(world.x - origin.x) / (scale.x ? scale.x : 1), (world.y - origin.y) / (scale.y ? scale.y : 1),
                             world.z - origin.z};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  scene_->runtime().Touch();
  component->class_ = ComponentClass(*component);
  component->gameObject_ = this;
  Component* raw = component.get();
  components_.push_back(std::move(component));
  // The component is already listed and linked to its object, so Awake can use both. Awake may
  // also destroy the object, hence the second look at destroyed_. Under an inactive object, Awake
  // waits for ActivateComponents.
  if (activeInHierarchy() && !destroyed_) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled && !destroyed_) raw->OnEnable();
  }
}

// Awake runs once in a component's life, OnEnable on each activation. The loops use indices
// because these callbacks may add components or children.
void GameObject::ActivateComponents() {
  if (!activeInHierarchy()) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (c->enabled && !destroyed_) c->OnEnable();
  }
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->active_) children_[i]->ActivateComponents();
}

void GameObject::DeactivateComponents() {
  // A hidden object's routines end, as they would in any scene engine of this kind.
  for (auto& c : components_) {
    Runtime::Current().scheduler.StopAll(c.get());
    if (c->awoken_ && c->enabled) c->OnDisable();
  }
  for (auto* child : children_)
    if (child->active_) child->DeactivateComponents();
}

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  scene_->runtime().Touch();
  // Only a change in the effective state is announced: under an inactive parent the flag changes
  // and no callback runs.
  const bool wasActive = activeInHierarchy();
  active_ = active;
  if (!wasActive && activeInHierarchy())
    ActivateComponents();
  else if (wasActive && !activeInHierarchy()) {
    active_ = true;  // children see the old state while they are told
    DeactivateComponents();
    active_ = false;
  }
}

// ---- Scene ----

Scene::Scene(std::string name, Runtime& runtime) : name_(std::move(name)), runtime_(runtime) {}

Scene::~Scene() { UnloadAll(); }

GameObject& Scene::CreateObject(std::string name, GameObject* parent, bool active) {
  auto object = std::unique_ptr<GameObject>(new GameObject(this, runtime_.NextObjectId(), std::move(name)));
  GameObject& ref = *object;
  ref.active_ = active;
  // A child lives in its parent's scene, whichever scene was asked.
  Scene& home = parent ? parent->scene() : *this;
  // Set before SetParent, which reaches the runtime through the object's scene.
  ref.scene_ = &home;
  ref.SetParent(parent);
  runtime_.registry_[ref.id_] = &ref;
  home.objects_.push_back(std::move(object));
  return ref;
}

// Marks the object and its descendants without running callbacks or freeing memory. A delay counts
// in game time: 2 seconds asked for at time 5 falls due at 7. The id is stored instead of a
// pointer, so an object that is gone by then is simply not found.
void Scene::Destroy(GameObject& object, double delay) {
  if (object.destroyed_) return;
  if (delay > 0) {
    object.scene().timedDestroys_.push_back({object.id(), runtime_.time.time + delay});
    return;
  }
  object.destroyed_ = true;
  object.scene().hasDestroyed_ = true;
  runtime_.Touch();
  for (auto* child : object.children_) Destroy(*child);
}

void Scene::StartOne(GameObject&, Component& c) {
  if (c.awoken_ && c.enabled && !c.started_) {
    c.started_ = true;
    c.Start();
  }
}

void Scene::UpdateOne(GameObject& o, Component& c) {
  if (c.started_ && c.enabled && !o.destroyed_) c.Update();
}

// The careful path, used once the structure has changed in mid-frame: it checks each object's
// state afresh and rereads the component count, so components added on the way are reached. Only
// the first object begins at `component`; later ones begin at 0.
template <class Step>
void Scene::Walk(size_t object, size_t component, Step step) {
  for (size_t i = object; i < frameCount_; ++i, component = 0) {
    GameObject* o = FrameObject(i);
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (size_t k = component; k < o->components_.size(); ++k) step(*o, *o->components_[k]);
  }
}

// Runs the step over the prepared list until a step changes the structure. Walk then finishes the
// pass from the next component: a change at object 4, component 1 continues at object 4, component
// 2. False tells the caller that the list is stale.
template <class Step>
bool Scene::VisitListed(Step step) {
  const uint64_t version = runtime_.structureVersion_;
  for (const Visited& v : visited_) {
    step(*v.o, *v.c);
    if (runtime_.structureVersion_ != version) {
      Walk(v.object, v.component + 1, step);
      return false;
    }
  }
  return true;
}

void Scene::ListVisited() {
  visited_.clear();
  for (size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o->destroyed_ || !o->activeInHierarchy()) continue;
    for (size_t k = 0; k < o->components_.size(); ++k) {
      Component* c = o->components_[k].get();
      // The base Update clears updates_, so a started component without an Update of its own drops
      // out at the next rebuild. Disabled components stay listed, because enabled is tested at
      // each visit.
      if (!c->started_ || c->updates_) visited_.push_back({i, k, o, c});
    }
  }
  visitedVersion_ = runtime_.structureVersion_;
  visitedValid_ = true;
}

void Scene::StartAndUpdate() {
  // The list holds the objects in the order the frame begins with.
  if (!visitedValid_ || visitedVersion_ != runtime_.structureVersion_) ListVisited();
  walking_ = true;
  // Objects appended during the frame lie beyond this count and get their Start in a later frame.
  // All Starts in the scene precede its Updates.
  frameCount_ = objects_.size();
  frameOrderKept_ = false;
  if (VisitListed(StartOne))
    VisitListed(UpdateOne);
  else
    Walk(0, 0, UpdateOne);
  walking_ = false;
  frameOrderKept_ = false;
  frameOrder_.clear();
}

void Scene::DestroyDue(double now) {
  std::vector<uint64_t> due;
  std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
    // The tolerance absorbs rounding in the clock: a deadline of 7 is met at 6.9999999995.
    if (t.at > now + 1e-9) return false;
    due.push_back(t.id);
    return true;
  });
  for (uint64_t id : due)
    if (GameObject* o = runtime_.FindObject(id)) Destroy(*o);
}

// Works in two passes, so that every OnDestroy runs while the marked objects still exist. A null
// gameObject_ records that a component has been told, which keeps OnDestroy from running twice.
void Scene::FlushDestroyed() {
  if (hasDestroyed_) runtime_.Touch();
  while (hasDestroyed_) {
    // Cleared before the callbacks, so that a Destroy made by one of them sets it again.
    hasDestroyed_ = false;
    // OnDestroy may destroy more; loop until the scene is quiet.
    for (size_t i = 0; i < objects_.size(); ++i) {
      GameObject* o = objects_[i].get();
      if (!o->destroyed_) continue;
      for (size_t k = 0; k < o->components_.size(); ++k) {
        Component* c = o->components_[k].get();
        if (!c->gameObject_) continue;
        runtime_.scheduler.StopAll(c);
        c->EngineOnDestroy();
        if (c->awoken_) c->OnDestroy();
        runtime_.scheduler.StopAll(c);  // routines started by OnDestroy itself
        c->gameObject_ = nullptr;
      }
    }
    std::vector<std::unique_ptr<GameObject>> dead;
    for (auto& o : objects_) {
      if (!o->destroyed_) continue;
      bool componentsDone = std::all_of(o->components_.begin(), o->components_.end(),
                                        [](auto& c) { return c->gameObject_ == nullptr; });
      if (!componentsDone) continue;  // destroyed during this pass; next loop
      // Only a surviving parent needs its child list mended.
      if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o.get());
      runtime_.registry_.erase(o->id_);
      dead.push_back(std::move(o));
    }
    std::erase(objects_, nullptr);
    // Component destructors run once the objects have left the list and the registry, but before
    // any object of this batch is freed.
    for (auto& o : dead) o->components_.clear();
    if (std::any_of(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyed_; })) hasDestroyed_ = true;
  }
}

// The limit of eight rounds ends the loop even if handlers create objects each time; any left over
// are logged.
void Scene::UnloadAll() {
  unloading_ = true;
  // OnDestroy handlers may still create objects; those go in the next round.
  for (int round = 0; round < 8 && !objects_.empty(); ++round) {
    runtime_.Touch();
    for (auto& o : objects_) o->destroyed_ = true;
    hasDestroyed_ = true;
    FlushDestroyed();
  }
  if (!objects_.empty()) Log::Error("Scene " + name_ + " kept creating objects while it was unloaded");
  timedDestroys_.clear();
  unloading_ = false;
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
  // Erasing shifts the later slots and would mislead a running walk's indices, so the first
  // removal in a walk saves the frame's order beforehand.
  if (walking_ && !frameOrderKept_) {
    frameOrder_.clear();
    for (size_t i = 0; i < frameCount_; ++i) frameOrder_.push_back(objects_[i].get());
    frameOrderKept_ = true;
  }
  for (auto& o : objects_)
    if (o.get() == &object) {
      auto owned = std::move(o);
      std::erase(objects_, nullptr);
      return owned;
    }
  return nullptr;
}

// The object goes to the end of this scene's order. Its id and registry entry are unchanged, so
// lookups by id still find it.
void Scene::Adopt(std::unique_ptr<GameObject> object) {
  runtime_.Touch();
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

}  // namespace engine
