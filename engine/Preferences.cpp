/*
 * Keeps settings in memory as a map and hands the whole map to a backend after a change. The JSON
 * backend turns a file into that map and back; a file it cannot read is moved aside, and one with
 * dropped values is copied aside before the first save. If neither can be done, it switches
 * `path_` to a ".new" file and leaves the original alone. Load must run before Save, since it sets
 * the path and the flag that Save relies on.
 */
#include "engine/Preferences.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {

bool FitsInt(const nlohmann::json& value) {
  // Unsigned values are compared in their own type: 18446744073709551615 read as a signed number
  // would become -1 and seem to fit.
  if (value.is_number_unsigned()) return value.get<unsigned long long>() <= INT_MAX;
  return value.is_number_integer() && value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
}

std::optional<PrefMap> JsonFilePreferences::Parse(const std::string& text, bool* droppedValues) {
  // Without exceptions, broken JSON comes back as a discarded value, which the next line turns
  // into no result.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  PrefMap values;
  for (auto& [key, value] : doc.items()) {
    // Values such as 1.5, true, null or 3000000000 match neither kind and are dropped.
    if (FitsInt(value))
      values[key] = value.get<int>();
    else if (value.is_string())
      values[key] = value.get<std::string>();
    else {
      Log::Warning("Preferences key " + key + " holds neither an integer nor a text; it is ignored");
      if (droppedValues) *droppedValues = true;
    }
  }
  return values;
}

std::string JsonFilePreferences::Text(const PrefMap& values) {
  nlohmann::json doc = nlohmann::json::object();
  for (auto& [key, value] : values) {
    if (auto* i = std::get_if<int>(&value))
      doc[key] = *i;
    else
      doc[key] = std::get<std::string>(value);
  }
  // A text that is not UTF-8 is written with replacement marks rather than lose every setting with it.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PrefMap JsonFilePreferences::Load() {
  // No file yet means a first start: empty settings, and nothing to move aside.
  if (!Files::Exists(path_)) return {};

  const auto text = Files::Read(path_);
  // A file that could not be read and one that is no JSON object take the same way from here.
  auto values = text ? Parse(*text, &droppedValues_) : std::nullopt;
  if (!values) {
    const std::string aside = Files::MoveAside(path_);
    if (aside.empty()) {
      Log::Error("Preferences file " + path_ + " could not be read nor moved aside; the game starts with default " +
                 "settings and saves them to " + path_ + ".new");
      path_ += ".new";  // never write over a file we could not read
    } else {
      Log::Error("Preferences file " + path_ + " could not be read; it was kept as " + aside +
                 " and the game starts with default settings");
    }
    return {};
  }
  return *values;
}

void JsonFilePreferences::KeepAside() {
  if (keptAside_ || !Files::Exists(path_)) return;
  // Set before the copy is tried, so repeated saves do not pile up copies or add ".new" to the
  // path twice.
  keptAside_ = true;
  const std::string aside = Files::CopyAside(path_);
  if (aside.empty()) {
    Log::Error("Preferences file " + path_ + " holds values the game cannot read and could not be copied aside; " +
               "the settings are saved to " + path_ + ".new");
    path_ += ".new";
  } else {
    Log::Warning("Preferences file " + path_ + " holds values the game cannot read; a copy was kept as " + aside);
  }
}

bool JsonFilePreferences::Save(const PrefMap& values) {
  // The copy must come before the write, which replaces the file and loses the values Parse left
  // out.
  if (droppedValues_) KeepAside();
  return Files::WriteAtomic(path_, Text(values));
}

// `backend_` is declared before `values_` in the class and so is built first; swapping them would
// call Load on a pointer not yet set.
Preferences::Preferences(std::unique_ptr<PreferencesBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<MemoryPreferences>()), values_(backend_->Load()) {}

int Preferences::GetInt(const std::string& key, int absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  if (auto* i = std::get_if<int>(&it->second)) return *i;
  Mistyped(key, "an integer");
  return absent;
}

std::string Preferences::GetString(const std::string& key, const std::string& absent) const {
  auto it = values_.find(key);
  if (it == values_.end()) return absent;
  if (auto* s = std::get_if<std::string>(&it->second)) return *s;
  Mistyped(key, "a text");
  return absent;
}

void Preferences::Mistyped(const std::string& key, const char* wanted) const {
  // The insert succeeds once per key, so a value read every frame warns a single time; Save looks
  // up the same set.
  if (mistyped_.insert(key).second)
    Log::Warning("Preferences key " + key + " does not hold " + wanted + "; it reads as its default");
}

bool Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  return Save(key);
}

bool Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  return Save(key);
}

void Preferences::DeleteKey(const std::string& key) {
  // Deleting an absent key writes nothing.
  if (values_.erase(key)) Save(key);
}

// The player's own wish to forget everything; nothing is kept aside for it.
void Preferences::DeleteAll() {
  values_.clear();
  mistyped_.clear();
  backend_->Save(values_);
}

bool Preferences::Save(const std::string& key) {
  // Erase answers 1 when a getter has met this key with the other kind of value; the stored file
  // is then kept aside before the new value replaces it.
  if (mistyped_.erase(key)) backend_->KeepAside();
  return backend_->Save(values_);
}

}  // namespace engine
