#pragma once
#include <string>

#include "engine/Runtime.h"

namespace engine {

// A scene singleton: the first access finds the one object of type T in the scene
// and caches it; when the scene holds none, a fresh object named
// "Instance of <T>" is made to carry it. The cache answers only in the runtime
// that filled it, so a second runtime (a test's, the next one) never meets the
// objects of another.
template <class T>
class AutoCleanupSingleton : public Component {
 public:
  static T* Instance() {
    Runtime& runtime = Runtime::Current();
    if (!_instance || _runtime != &runtime || _instance->gameObject().IsDestroyed()) {
      _instance = nullptr;
      _runtime = &runtime;
      if (runtime.scene().IsUnloading()) return nullptr;
      _instance = runtime.FindObjectOfType<T>();
      if (!_instance) {
        GameObject& holder = runtime.scene().CreateObject("Instance of " + std::string(T::kTypeName));
        _instance = holder.AddComponent<T>();
      }
    }
    return _instance;
  }
  // The cached instance, without looking it up or creating one.
  static T* Cached() { return _runtime == &Runtime::Current() ? _instance : nullptr; }

  void Destroyed() {
    if (_instance == this) _instance = nullptr;
  }

 protected:
  // A newcomer next to a live instance removes itself. Derived classes with a
  // creation step of their own do without this check.
  void Awake() override {
    Runtime& runtime = Runtime::Current();
    const T* cached = Cached();
    const bool cachedElsewhere = cached && cached != this && !cached->gameObject().IsDestroyed();
    if (cachedElsewhere || runtime.FindObjectsOfType<T>().size() > 1) runtime.scene().Destroy(gameObject());
  }

 private:
  void EngineOnDestroy() override { Destroyed(); }
  static inline T* _instance = nullptr;
  static inline const Runtime* _runtime = nullptr;
};

}  // namespace engine
