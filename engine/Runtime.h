#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Templates.h"
#include "engine/Time.h"

namespace engine {

struct RuntimeOptions {
  uint64_t seed = 1;
  std::string assetsRoot = "assets";
  std::string persistentDataPath = ".";  // where the player's files are kept
  std::unique_ptr<PreferencesBackend> preferences;  // memory when absent
  Platform platform;
};

// Everything a running game stands on: the clock, the routines, chance, the
// preferences, the resources, the templates, the platform, and the scenes. One
// runtime is current at a time; the game reaches it through Runtime::Current().
class Runtime {
 public:
  explicit Runtime(RuntimeOptions options);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current();
  static bool HasCurrent();

  Time time;
  Scheduler scheduler;
  Random random;    // the rules' chance: same seed, same reign
  Random cosmetic;  // looks only, so the frame rate never changes a reign
  // Both streams of chance start over from `seed`, as in a new runtime.
  void Reseed(uint64_t seed);
  Preferences prefs;
  Resources resources;
  Templates templates;
  Platform platform;
  Input input;  // the player's hands this frame, filled by the program
  // False where nothing ever draws the scenes (a headless reign): what serves
  // the eye alone, a picture's frames or a figure's stroll, need not move.
  bool drawn = true;
  std::string persistentDataPath;

  using SceneBuilder = std::function<void(Scene&)>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Replaces the current scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Replaces the current scene at once (start of the program, tests).
  void LoadSceneNow(const std::string& name);
  Scene& scene() { return *current_; }
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject& object);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    const auto& found = Found<T>(includeInactive);
    return found.empty() ? nullptr : static_cast<T*>(found.front());
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    const auto& found = Found<T>(includeInactive);
    std::vector<T*> typed;
    typed.reserve(found.size());
    for (void* p : found) typed.push_back(static_cast<T*>(p));
    return typed;
  }
  // Any change to which objects exist or are active makes earlier searches stale.
  void Touch() { ++structureVersion_; }

  // One frame: Start, Update, routines, due destructions, a pending scene load.
  void Step(double realStep);
  // The fixed-step stepper: `seconds` of real time in frames of `frame` seconds.
  void Run(double seconds, double frame = FixedStep::kTick);
  // Tells every component that the application is closing.
  void Quit();

  GameObject* FindObject(uint64_t id) const;

 private:
  friend class Scene;
  friend class GameObject;
  uint64_t NextObjectId() { return nextObjectId_++; }

  // Searches by type are remembered until the scenes change shape: the game asks
  // for its controllers every frame, and a level holds thousands of components.
  // A search reads only the components of the classes that are a T, not the
  // whole level, so the shape changing costs little even as many types are asked.
  template <class T>
  const std::vector<void*>& Found(bool includeInactive) {
    const size_t at = SearchSlot<T>() * 2 + (includeInactive ? 1 : 0);
    if (at >= found_.size()) found_.resize(at + 2);
    FoundEntry& entry = found_[at];
    if (entry.version != structureVersion_ || !entry.valid) {
      entry.objects.clear();
      const std::vector<Listed>& all = Everything();
      positions_.clear();
      size_t classes = 0;
      for (const std::vector<uint32_t>& ofClass : byClass_)
        if (!ofClass.empty() && As<T>(all[ofClass.front()].component)) {
          positions_.insert(positions_.end(), ofClass.begin(), ofClass.end());
          ++classes;
        }
      // Each class lists its components in scene order; several are merged into it.
      if (classes > 1) std::sort(positions_.begin(), positions_.end());
      for (const uint32_t position : positions_)
        if (const Listed& listed = all[position]; includeInactive || listed.object->activeInHierarchy())
          entry.objects.push_back(As<T>(listed.component));
      entry.version = structureVersion_;
      entry.valid = true;
    }
    return entry.objects;
  }
  // Every component of the level's scene and then of the persistent one, in
  // scene order, destroyed objects left out, and where each class's components
  // stand in that list: listed once per shape of the scenes and read by the
  // searches for every type. Whether an object is active is asked at each
  // search (an object being hidden is still active while its components hear of it).
  struct Listed {
    Component* component;
    GameObject* object;
  };
  const std::vector<Listed>& Everything();
  std::vector<Listed> everything_;
  std::vector<std::vector<uint32_t>> byClass_;  // by the number of the class
  std::vector<uint32_t> positions_;             // a search's own, kept for its room
  uint64_t everythingVersion_ = 0;
  bool everythingValid_ = false;
  // Each type searched for gets a number of its own, the same in every runtime,
  // so that a search finds its remembered answer without comparing type names.
  template <class T>
  static size_t SearchSlot() {
    static const size_t slot = nextSearchSlot_++;
    return slot;
  }
  static inline std::atomic<size_t> nextSearchSlot_{0};
  struct FoundEntry {
    uint64_t version = 0;
    bool valid = false;
    std::vector<void*> objects;
  };
  std::vector<FoundEntry> found_;
  uint64_t structureVersion_ = 0;

  std::map<std::string, SceneBuilder> builders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> current_;
  std::string pendingScene_;
  std::unordered_map<uint64_t, GameObject*> registry_;
  uint64_t nextObjectId_ = 1;
  Runtime* previous_ = nullptr;
};

// A weak reference to a component: answers null once its object is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* component) : ptr_(component), id_(component ? component->gameObject().id() : 0) {}
  T* get() const {
    if (!ptr_) return nullptr;
    GameObject* o = Runtime::Current().FindObject(id_);
    return o && !o->IsDestroyed() ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* ptr_ = nullptr;
  uint64_t id_ = 0;
};

}  // namespace engine
