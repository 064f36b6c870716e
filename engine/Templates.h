#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class GameObject;
class Scene;
class Resources;

// A template is a named recipe that builds a scene object. The recipe (which
// components) is code, registered by the game; the designer's values for it
// (sprites, capacities, costs, health…) live in assets/templates.json.
class Templates {
 public:
  using Recipe = std::function<void(GameObject&, const nlohmann::json& values)>;

  // Reads templates.json; a missing or broken file is logged and leaves no values.
  void Load(const Resources& resources);
  void LoadFromText(const std::string& text);
  void Register(const std::string& name, Recipe recipe);
  bool Has(const std::string& name) const { return recipes_.count(name) > 0; }

  // The designer's values of a template ({} when it has none).
  const nlohmann::json& Values(const std::string& name) const;
  // One designer value with a fallback; a missing value is logged once.
  template <class T>
  T Value(const std::string& name, const std::string& key, T fallback) const {
    const auto& v = Values(name);
    auto it = v.find(key);
    if (it == v.end()) {
      Missing(name, key);
      return fallback;
    }
    try {
      return it->template get<T>();
    } catch (const nlohmann::json::exception&) {
      Missing(name, key);
      return fallback;
    }
  }

  // Builds a copy of the template: the object is filled while inactive and then
  // activated, so components wake with their values set. Null for an unknown name.
  GameObject* Instantiate(Scene& scene, const std::string& name, GameObject* parent = nullptr) const;

 private:
  void Missing(const std::string& name, const std::string& key) const;
  std::map<std::string, Recipe> recipes_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
