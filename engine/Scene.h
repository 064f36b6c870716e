#pragma once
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
  virtual void Update() {}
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
};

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
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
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
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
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

  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    for (auto& o : objects_) {
      if (o->destroyed_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
  }
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

 private:
  friend class Runtime;
  friend class GameObject;
  void StartAndUpdate();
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
};

}  // namespace engine
