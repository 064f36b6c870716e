#include "game/platform/BuildSettings.h"

#include <algorithm>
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

bool BuildSettings::IsOutsideLink(const std::string& address) {
  constexpr std::string_view scheme = "https://";
  if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0) return false;
  // A space or a control character has no business in an address handed to the desktop.
  return std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c != '\x7f'; });
}

std::string BuildSettings::OutsideLink(const std::string& key) {
  std::string address = Get(key);
  if (IsOutsideLink(address)) return address;
  engine::Log::Warning("Outside link " + key + " is not an https address (\"" + address + "\"); it stays closed");
  return {};
}

}  // namespace game
