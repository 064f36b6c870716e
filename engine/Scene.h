#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Scene;
class Runtime;

// Declares a component's own name; keys and object names are built from it.
#define Z_COMPONENT(Name)                                 \
 public:                                                  \
  static constexpr std::string_view kTypeName = #Name;    \
  std::string_view TypeName() const override { return kTypeName; }

// Behaviour attached to a scene object. Awake runs when the component is added to
// an active object (or when its object first becomes active), Start on the first
// frame after that, Update every frame while active, OnDestroy once at the end.
class Component {
 public:
  virtual ~Component() = default;
  virtual std::string_view TypeName() const = 0;

  GameObject& gameObject() const { return *gameObject_; }
  bool enabled = true;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that keeps this empty Update is not asked again (see Scene's
  // list of the components a frame must visit).
  virtual void Update();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  // For engine base classes that must act on destruction whatever the derived class does.
  virtual void EngineOnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Runtime;
  GameObject* gameObject_ = nullptr;
  bool awoken_ = false;
  bool started_ = false;
  bool updates_ = true;  // false once the empty Update above has answered
  uint32_t class_ = 0;   // the number of its own class, given when it is attached
  template <class T>
  friend T* As(Component* component);
};

// The number of a component class, the same for every component of that class.
uint32_t ComponentClass(const Component& component);

// The component as a T, or null. Whether a class is a T, and where its T part
// lies, is asked of the language once per class and remembered: the engine
// searches components by type every frame, and the language's own cast
// compares the names of types each time.
template <class T>
T* As(Component* component) {
  struct Answer {
    bool asked = false;
    bool is = false;
    std::ptrdiff_t offset = 0;  // from the Component part to the T part, fixed by the class
  };
  static std::vector<Answer> answers;
  const uint32_t id = component->class_;
  if (id >= answers.size()) answers.resize(id + 1);
  Answer& answer = answers[id];
  if (!answer.asked) {
    T* cast = dynamic_cast<T*>(component);
    answer = {true, cast != nullptr, cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : 0};
  }
  return answer.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset) : nullptr;
}

struct Transform {
  Vec3 localPosition;
  Vec2 localScale{1, 1};
};

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  Transform transform;

  uint64_t id() const { return id_; }
  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  void SetParent(GameObject* parent);

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
      if (auto* t = child->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out) const {
    for (auto& c : components_)
      if (auto* t = As<T>(c.get())) out.push_back(t);
    for (auto* child : children_) child->GetComponentsInChildren<T>(out);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Runtime;
  GameObject(Scene* scene, uint64_t id, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void ActivateComponents();
  void DeactivateComponents();

  Scene* scene_;
  uint64_t id_;
  bool active_ = true;
  bool destroyed_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// The objects of one scene, in creation order (the order "the scene lists them").
class Scene {
 public:
  Scene(std::string name, Runtime& runtime);
  Scene(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  Runtime& runtime() const { return runtime_; }
  bool IsUnloading() const { return unloading_; }

  GameObject& CreateObject(std::string name, GameObject* parent = nullptr, bool active = true);
  // Destruction is deferred to the end of the frame, or `delay` seconds of game time.
  void Destroy(GameObject& object, double delay = 0.0);

  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Runtime;
  friend class GameObject;
  void StartAndUpdate();
  static void StartOne(GameObject& object, Component& component);
  static void UpdateOne(GameObject& object, Component& component);
  // Takes `step` through the components of the frame's objects, from one object
  // and component on, reading each object as it stands at every step.
  template <class Step>
  void Walk(size_t object, size_t component, Step step);
  // The frame's i-th object: the scene's, unless one has left it this frame.
  GameObject* FrameObject(size_t i) const {
    return frameOrderKept_ ? frameOrder_[i] : objects_[i].get();
  }
  // Takes `step` through the listed components; should the scene change shape
  // on the way, walks the rest of it instead and answers false.
  template <class Step>
  bool VisitListed(Step step);
  void ListVisited();
  void DestroyDue(double now);
  void FlushDestroyed();
  void UnloadAll();
  std::unique_ptr<GameObject> Take(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object);

  std::string name_;
  Runtime& runtime_;
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> objects_;
  struct TimedDestroy {
    uint64_t id;
    double at;
  };
  std::vector<TimedDestroy> timedDestroys_;
  bool hasDestroyed_ = false;

  // Most of a level's components are started and have nothing to do each
  // frame. A frame visits only the others, listed in scene order, for as long
  // as no object is made, destroyed, shown, hidden or moved: then it goes on
  // through the whole scene exactly where the list left off.
  struct Visited {
    size_t object;
    size_t component;
    GameObject* o;
    Component* c;
  };
  std::vector<Visited> visited_;
  uint64_t visitedVersion_ = 0;
  bool visitedValid_ = false;

  // A frame starts and updates the objects the scene had when it began, in that
  // order; those made during it wait for the next. An object that leaves for the
  // kept scene mid-frame would shift the ones after it, so the frame then walks
  // the order it began with, the leaver still in its place.
  bool walking_ = false;
  size_t frameCount_ = 0;
  std::vector<GameObject*> frameOrder_;
  bool frameOrderKept_ = false;
};

}  // namespace engine
