#include "game/platform/BuildSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {

std::string BuildSettings::Get(const std::string& key) {
  // Read on each use: it happens a few times a reign (a link, an achievement).
  const auto text = engine::Runtime::Current().resources.LoadText("build_settings.json");
  auto settings = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (settings.is_discarded() || !settings.is_object()) {
    engine::Log::Error("build_settings.json is missing or broken; outside links and service ids are off");
    return {};
  }
  auto it = settings.find(key);
  if (it == settings.end() || !it->is_string()) {
    engine::Log::Error("build_settings.json has no text " + key);
    return {};
  }
  return it->get<std::string>();
}

}  // namespace game
