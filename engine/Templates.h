#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <type_traits>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Scene;
class Resources;
class Templates;

// The designer's values of one template, read safely. A value the file leaves out
// takes the reader's fallback quietly (most values are optional); a value of the
// wrong kind takes it too, with one log line naming the file, template and key, so
// a single typo in templates.json costs one value, never a city. A view into the
// file as read: keep it for the reading, not across a new read of the file.
class TemplateValues {
 public:
  TemplateValues(const Templates& owner, std::string name, const nlohmann::json& values)
      : owner_(&owner), name_(std::move(name)), values_(&values) {}

  template <class T>
  T Get(const std::string& key, T fallback) const {
    const auto it = values_->find(key);
    if (it == values_->end()) return fallback;
    if (Holds<T>(*it)) {
      try {
        return it->template get<T>();
      } catch (const nlohmann::json::exception&) {
      }
    }
    WrongKind(key, *it);
    return fallback;
  }
  std::string Get(const std::string& key, const char* fallback) const { return Get<std::string>(key, fallback); }
  // Three or four numbers in [0, 1]: red, green, blue and, if given, alpha.
  Color GetColor(const std::string& key, Color fallback) const;

  bool Has(const std::string& key) const { return values_->contains(key); }
  bool Empty() const { return values_->empty(); }
  const std::string& name() const { return name_; }

 private:
  // nlohmann converts freely between numbers, booleans and out-of-range values;
  // a designer's value must be what the field is.
  template <class T>
  static bool Holds(const nlohmann::json& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value.is_boolean();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      using Limits = std::numeric_limits<std::conditional_t<std::is_enum_v<T>, int, T>>;
      if (!value.is_number()) return false;
      const double number = value.get<double>();
      return number == std::floor(number) && number >= static_cast<double>(Limits::min()) &&
             number <= static_cast<double>(Limits::max());
    } else if constexpr (std::is_floating_point_v<T>) {
      return value.is_number() && std::isfinite(static_cast<T>(value.get<double>()));
    } else if constexpr (std::is_same_v<T, std::string>) {
      return value.is_string();
    } else {
      return true;  // lists and tables: the conversion checks every element
    }
  }
  void WrongKind(const std::string& key, const nlohmann::json& value) const;

  const Templates* owner_;
  std::string name_;
  const nlohmann::json* values_;
};

// A template is a named recipe that builds a scene object. The recipe (which
// components) is code, registered by the game; the designer's values for it
// (sprites, capacities, costs, health…) live in assets/templates.json.
class Templates {
 public:
  using Recipe = std::function<void(GameObject&, const TemplateValues& values)>;

  // Reads templates.json; a missing or broken file is logged and leaves no values.
  void Load(const Resources& resources);
  void LoadFromText(const std::string& text);
  void Register(const std::string& name, Recipe recipe);
  bool Has(const std::string& name) const { return recipes_.count(name) > 0; }

  // The designer's values of a template (none when the file has none for it).
  TemplateValues Values(const std::string& name) const;
  // One designer value the file is expected to hold; a missing one is logged once.
  template <class T>
  T Value(const std::string& name, const std::string& key, T fallback) const {
    const TemplateValues values = Values(name);
    if (!values.Has(key)) Report(name, key, "has no value " + key + " for " + name);
    return values.Get(key, fallback);
  }

  // Builds a copy of the template: the object is filled while inactive and then
  // activated, so components wake with their values set. Null for an unknown name.
  GameObject* Instantiate(Scene& scene, const std::string& name, GameObject* parent = nullptr) const;

 private:
  friend class TemplateValues;
  // A warning about one value, once per file read, however often the value is read.
  void Report(const std::string& name, const std::string& key, const std::string& problem) const;

  std::map<std::string, Recipe> recipes_;
  nlohmann::json values_ = nlohmann::json::object();
  mutable std::set<std::string> reported_;
};

}  // namespace engine
