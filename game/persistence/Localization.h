#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/Runtime.h"

namespace game {

// The platform's system-language numbers that the game knows.
namespace SystemLanguage {
constexpr int Belarusian = 3;
constexpr int English = 10;
constexpr int Russian = 30;
constexpr int Ukrainian = 38;
// The enumeration's name, which is also the suffix of the table files.
std::string Name(int language);
}  // namespace SystemLanguage

using StringTable = std::map<std::string, std::string>;

// Every text the player sees is looked up here by key. The tables are shared by
// all instances; the first Localization object chooses the language.
class Localization : public engine::Component {
  Z_COMPONENT(Localization)
 public:
  static constexpr const char* missingString = "Translation error";

  static std::string GetLocalized(const std::string& key);
  static std::string GetArticle(const std::string& key);
  static bool CheckArticlesInitialized() { return !State().localizedArticles.empty(); }
  static bool IsRead() { return State().localizationFileIsRead; }

  // Parses one table text into `dictionary` (not cleared first).
  static void ParseTable(const std::string& text, StringTable& dictionary);
  // Loads "Localization/<prefix>_<Language>" into `dictionary`.
  static void ReadStringsFromFile(const std::string& prefix, StringTable& dictionary);

  void SetLanguage(int value);
  void SetDefaultLanguage();
  void ReadAllStrings();
  void ReadArticles();
  static void RelocalizeTextLabels();

  // The shared tables, for a fresh start of the program (and of each test).
  static void Reset();

 protected:
  void Awake() override;

 private:
  struct Tables {
    bool localizationFileIsRead = false;
    bool initializedLanguage = false;
    StringTable localizedText;
    StringTable localizedArticles;
    std::optional<std::string> currentLocalizationText;
    // Lookups run every frame; a missing key is worth one log line, not one a frame.
    std::set<std::string> reported;
  };
  static Tables& State();
  static void ReportOnce(const std::string& message);
  engine::Routine ReadAllStringsRoutine();
  engine::Routine CheckLocalization(double time);
  engine::Routine CheckArticle(double time);
};

// Fills the text label on its object from a fixed key, and again on every
// language switch.
class LocalizeTextLabel : public engine::Component {
  Z_COMPONENT(LocalizeTextLabel)
 public:
  std::string key;
  void Relocalize();

 protected:
  void Start() override;

 private:
  engine::Routine Localize(double delay);
};

}  // namespace game
