#include "game/platform/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {

std::string BuildSettings::Get(const std::string& key) {
  // Read once per run: the file ships with the build and does not change.
  static const nlohmann::json settings = [] {
    auto text = engine::Runtime::Current().resources.LoadText("build_settings.json");
    auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      engine::Log::Error("build_settings.json is missing or broken; outside links and service ids are off");
      return nlohmann::json::object();
    }
    return doc;
  }();
  auto it = settings.find(key);
  if (it == settings.end() || !it->is_string()) {
    engine::Log::Error("build_settings.json has no text " + key);
    return {};
  }
  return it->get<std::string>();
}

}  // namespace game
