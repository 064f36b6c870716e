#pragma once
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, std::string>;

// A JSON integer that fits the 32 bits of a stored value; a wider one would wrap round into another.
bool FitsInt(const nlohmann::json& value);
using PrefMap = std::map<std::string, PrefValue>;

// Where preferences live between runs.
class PreferencesBackend {
 public:
  virtual ~PreferencesBackend() = default;
  virtual PrefMap Load() = 0;
  // False when the values could not be kept.
  virtual bool Save(const PrefMap& values) = 0;
  // Keeps the stored values as they are, before one that could not be read is
  // written over: a player's endings are worth a spare file.
  virtual void KeepAside() {}
};

class MemoryPreferences : public PreferencesBackend {
 public:
  explicit MemoryPreferences(PrefMap initial = {}) : values_(std::move(initial)) {}
  PrefMap Load() override { return values_; }
  bool Save(const PrefMap& values) override {
    values_ = values;
    return true;
  }

 private:
  PrefMap values_;
};

// A JSON object on disk, written whole through a temporary file that is flushed
// and renamed over the old one, so a crash leaves either the old or the new file.
// A file that cannot be read is moved aside (…unreadable) and never overwritten;
// one that holds values of the wrong kind is copied aside before its first rewrite.
class JsonFilePreferences : public PreferencesBackend {
 public:
  explicit JsonFilePreferences(std::string path) : path_(std::move(path)) {}
  PrefMap Load() override;
  bool Save(const PrefMap& values) override;
  void KeepAside() override;
  const std::string& path() const { return path_; }

  // The values a file's text holds, or none when the text is no JSON object; a value
  // of neither kind is left out and flags `droppedValues`.
  static std::optional<PrefMap> Parse(const std::string& text, bool* droppedValues = nullptr);
  // The text a file of these values holds.
  static std::string Text(const PrefMap& values);

 private:
  std::string path_;
  bool droppedValues_ = false;
  bool keptAside_ = false;
};

// Integers and strings by key. Every change is written at once. A value of the
// other kind than asked for reads as absent; writing over it keeps the old store aside.
class Preferences {
 public:
  explicit Preferences(std::unique_ptr<PreferencesBackend> backend);

  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  int GetInt(const std::string& key, int absent = 0) const;
  std::string GetString(const std::string& key, const std::string& absent = "") const;
  // False when the change could not be written; it holds for this run all the same.
  bool SetInt(const std::string& key, int value);
  bool SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  PreferencesBackend& backend() { return *backend_; }

 private:
  bool Save(const std::string& key);
  void Mistyped(const std::string& key, const char* wanted) const;
  std::unique_ptr<PreferencesBackend> backend_;
  PrefMap values_;
  mutable std::set<std::string> mistyped_;
};

}  // namespace engine
