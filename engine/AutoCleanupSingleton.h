#pragma once
#include <string>

#include "engine/Runtime.h"

namespace engine {

// A scene singleton: the first access finds the one object of type T in the scene
// and caches it; when the scene holds none, a fresh object named
// "Instance of <T>" is made to carry it.
template <class T>
class AutoCleanupSingleton : public Component {
 public:
  static T* Instance() {
    if (!_instance || _instance->gameObject().IsDestroyed()) {
      _instance = nullptr;
      Runtime& runtime = Runtime::Current();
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
  static T* Cached() { return _instance; }

  void Destroyed() {
    if (_instance == this) _instance = nullptr;
  }

 protected:
  // A newcomer next to a live instance removes itself. Derived classes with a
  // creation step of their own do without this check.
  void Awake() override {
    Runtime& runtime = Runtime::Current();
    const bool cachedElsewhere = _instance && _instance != this && !_instance->gameObject().IsDestroyed();
    if (cachedElsewhere || runtime.FindObjectsOfType<T>().size() > 1) runtime.scene().Destroy(gameObject());
  }

 private:
  void EngineOnDestroy() override { Destroyed(); }
  static inline T* _instance = nullptr;
};

}  // namespace engine
