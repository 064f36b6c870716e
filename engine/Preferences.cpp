#include "engine/Preferences.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {


PrefMap JsonFilePreferences::Load() {
  PrefMap values;
  if (!Files::Exists(path_)) return values;

  const auto text = Files::Read(path_);
  nlohmann::json doc = nlohmann::json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
  if (!text || doc.is_discarded() || !doc.is_object()) {
    const std::string aside = Files::MoveAside(path_);
    if (aside.empty()) {
      Log::Error("Preferences file " + path_ + " could not be read nor moved aside; the game starts with default " +
                 "settings and saves them to " + path_ + ".new");
      path_ += ".new";  // never write over a file we could not read
    } else {
      Log::Error("Preferences file " + path_ + " could not be read; it was kept as " + aside +
                 " and the game starts with default settings");
    }
    return values;
  }
  for (auto& [key, value] : doc.items()) {
    if (value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX)
      values[key] = value.get<int>();
    else if (value.is_string())
      values[key] = value.get<std::string>();
    else
      Log::Warning("Preferences key " + key + " holds neither an integer nor a text; it is ignored");
  }
  return values;
}

void JsonFilePreferences::Save(const PrefMap& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  Files::WriteAtomic(path_, doc.dump(2) + "\n");
}

Preferences::Preferences(std::unique_ptr<PreferencesBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryPreferences>()), values_(backend_->Load()) {}

int Preferences::GetInt(const std::string& key, int absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  return absent;
}

std::string Preferences::GetString(const std::string& key, const std::string& absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  return absent;
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  Save();
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  Save();
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key)) Save();
}

void Preferences::DeleteAll() {
  values_.clear();
  Save();
}

}  // namespace engine
