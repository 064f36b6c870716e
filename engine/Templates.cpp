#include "engine/Templates.h"

#include <set>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {

void Templates::Load(const Resources& resources) {
  auto text = resources.LoadText("templates.json");
  if (!text) {
    Log::Error("templates.json not found in " + resources.root() + "; templates use their built-in fallbacks");
    return;
  }
  LoadFromText(*text);
}

void Templates::LoadFromText(const std::string& text) {
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("templates.json is not a JSON object; templates use their built-in fallbacks");
    return;
  }
  values_ = std::move(doc);
}

void Templates::Register(const std::string& name, Recipe recipe) { recipes_[name] = std::move(recipe); }

const nlohmann::json& Templates::Values(const std::string& name) const {
  static const nlohmann::json empty = nlohmann::json::object();
  auto it = values_.find(name);
  return it != values_.end() && it->is_object() ? *it : empty;
}

void Templates::Missing(const std::string& name, const std::string& key) const {
  static std::set<std::string> reported;
  if (reported.insert(name + "." + key).second)
    Log::Warning("templates.json has no value " + key + " for " + name + "; using the built-in one");
}

GameObject* Templates::Instantiate(Scene& scene, const std::string& name, GameObject* parent) const {
  auto it = recipes_.find(name);
  if (it == recipes_.end()) {
    Log::Error("No template named " + name);
    return nullptr;
  }
  GameObject& object = scene.CreateObject(name, parent, /*active=*/false);
  it->second(object, Values(name));
  // A template may be designed to start hidden ("active": false).
  object.SetActive(Values(name).value("active", true));
  return &object;
}

}  // namespace engine
