/*
 * Joins recipes registered in code with the designer's JSON values to build scene objects. Values
 * gives out views that point into the parsed document, or into one shared empty object when a
 * template has no usable table. Complaints from these views and from Values itself meet in Report,
 * whose memory LoadFromText clears.
 */
#include "engine/Templates.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"

namespace engine {

namespace {
// Static because TemplateValues keeps only a pointer to it; a temporary would be gone before the
// first read.
const nlohmann::json& NoValues() {
  static const nlohmann::json empty = nlohmann::json::object();
  return empty;
}
}  // namespace

void TemplateValues::WrongKind(const std::string& key, const nlohmann::json& value) const {
  std::string shown = value.dump();
  // A dump of 41 bytes or more becomes its first 37 plus three dots, 40 in all.
  if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
  owner_->Report(name_, key, "gives " + name_ + "." + key + " a value of the wrong kind (" + shown + ")");
}

Color TemplateValues::GetColor(const std::string& key, Color fallback) const {
  // The empty fallback has a size the check below refuses, so a missing key ends in the caller's
  // fallback without a log line. A list of two numbers is reported here; a string was already
  // reported inside Get, and Report drops the repeat.
  const auto channels = Get<std::vector<float>>(key, {});
  if (channels.size() != 3 && channels.size() != 4) {
    if (Has(key)) WrongKind(key, values_->at(key));
    return fallback;
  }
  return {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f};
}

void Templates::Load(const Resources& resources) {
  auto text = resources.LoadText("templates.json");
  if (!text) {
    Log::Error("templates.json not found in " + resources.root() + "; templates use their built-in fallbacks");
    return;
  }
  LoadFromText(*text);
}

void Templates::LoadFromText(const std::string& text) {
  // Cleared so that a mistake repeated in the new text is logged again.
  reported_.clear();
  auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("templates.json is not a JSON object; templates use their built-in fallbacks");
    values_ = nlohmann::json::object();
    return;
  }
  values_ = std::move(doc);
}

void Templates::Register(const std::string& name, Recipe recipe) { recipes_[name] = std::move(recipe); }

TemplateValues Templates::Values(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return {*this, name, NoValues()};
  if (!it->is_object()) {
    Report(name, "", "gives " + name + " something other than a table of values");
    return {*this, name, NoValues()};
  }
  return {*this, name, *it};
}

void Templates::Report(const std::string& name, const std::string& key, const std::string& problem) const {
  if (reported_.insert(name + "." + key).second)
    Log::Warning("templates.json " + problem + "; the built-in value is used");
}

GameObject* Templates::Instantiate(Scene& scene, const std::string& name, GameObject* parent) const {
  auto it = recipes_.find(name);
  if (it == recipes_.end()) {
    Log::Error("No template named " + name);
    return nullptr;
  }
  const TemplateValues values = Values(name);
  GameObject& object = scene.CreateObject(name, parent, /*active=*/false);
  it->second(object, values);
  // A template may be designed to start hidden ("active": false).
  object.SetActive(values.Get("active", true));
  return &object;
}

}  // namespace engine
