/*
 * Loads string tables for the current language and looks texts up in them by key. The tables sit
 * in one static State shared by all instances, while loading runs in routines on a Localization
 * object. Awake settles the language once per State, then the "ui" and "main" files fill one table
 * and the articles another. Each load schedules a check that loads again if its table is still
 * empty. Labels wait until a table has been read, then fill themselves by key.
 */
#include "game/persistence/Localization.h"

#include <algorithm>
#include <string_view>

#include "engine/Display.h"
#include "engine/Log.h"
#include "game/chronicle/NewsGeneartor.h"
#include "game/core/Settings.h"

namespace game {

namespace {

std::string Trim(std::string_view s) {
  const char* space = " \t\r\n\v\f";
  const size_t first = s.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(space) - first + 1));
}

std::string WithLineBreaks(std::string text) {
  // A table entry is one line, so its breaks are written as a backslash and an n. The search
  // resumes after each inserted break.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

std::string SystemLanguage::Name(int language) {
  switch (language) {
    case English: return "English";
    case Russian: return "Russian";
    case Ukrainian: return "Ukrainian";
    case Belarusian: return "Belarusian";
    default: return "Unknown";
  }
}

Localization::Tables& Localization::State() {
  static Tables tables;
  return tables;
}

// Assigns into the same static object, so references to it held by waiting routines stay valid.
void Localization::Reset() { State() = Tables{}; }

// The set remembers each message, so a lookup that fails every frame logs once until the next
// ReadAllStrings clears it.
void Localization::ReportOnce(const std::string& message) {
  if (State().reported.insert(message).second) engine::Log::Error(message);
}

std::string Localization::GetLocalized(const std::string& key) {
  const Tables& s = State();
  if (!s.localizationFileIsRead) {
    ReportOnce("LanguageController hasn't been initialized while reading " + key);
    return missingString;
  }
  auto it = s.localizedText.find(key);
  if (it == s.localizedText.end()) {
    ReportOnce("File doesn't contains key " + key);
    return missingString;
  }
  return WithLineBreaks(it->second);
}

// Unlike GetLocalized, this does not ask whether a file was read, and a miss returns the key along
// with the error text.
std::string Localization::GetArticle(const std::string& key) {
  const Tables& s = State();
  auto it = s.localizedArticles.find(key);
  if (it == s.localizedArticles.end()) {
    ReportOnce("File doesn't contains key " + key);
    std::string text = missingString;
    text.append(" ").append(key);
    return text;
  }
  return WithLineBreaks(it->second);
}

void Localization::ParseTable(const std::string& text, StringTable& dictionary) {
  const std::string_view all = text;
  size_t at = 0;
  while (at < all.size()) {
    // Line ends: "\r\n", "\n\r" and "\n", the first of them that starts; a lone
    // "\r" belongs to its line. One look for the next "\n" finds each of them.
    size_t end = all.find('\n', at), next = all.size();
    if (end == std::string_view::npos) {
      end = all.size();
    } else {
      next = end + 1;
      if (end > at && all[end - 1] == '\r')
        --end;
      else if (next < all.size() && all[next] == '\r')
        ++next;
    }
    const std::string_view line = all.substr(at, end - at);
    at = next;
    // Only the first tab or equals sign divides the line, so "a = b=c" gives key "a" and value
    // "b=c". Lines with neither are skipped.
    const size_t cut = line.find_first_of("\t=");
    if (cut == std::string_view::npos) continue;
    const std::string key = Trim(line.substr(0, cut));
    // emplace keeps the value already there, so a key found in both "ui" and "main" keeps the one
    // from "ui", which is read first.
    if (!dictionary.emplace(key, Trim(line.substr(cut + 1))).second)
      engine::Log::Warning("String table repeats the key " + key + "; the first value stays");
  }
}

void Localization::ReadStringsFromFile(const std::string& prefix, StringTable& dictionary) {
  Tables& s = State();
  const std::string path = "Localization/" + prefix + "_" + SystemLanguage::Name(Settings::CurrentLanguage());
  s.currentLocalizationText = engine::Runtime::Current().resources.LoadText(path);
  if (!s.currentLocalizationText) {
    engine::Log::Error("Locale " + prefix + " not found!");
    return;
  }
  ParseTable(*s.currentLocalizationText, dictionary);
  // One loaded table of any prefix sets this; a failed load leaves it as it was.
  s.localizationFileIsRead = true;
}

void Localization::Awake() {
  Tables& s = State();
  if (!s.initializedLanguage) {
    auto& prefs = engine::Runtime::Current().prefs;
    // The default -1 matches no known language, so a missing preference takes the same path as an
    // unusable one, but without the error line.
    const int stored = prefs.GetInt(Settings::locationKey, -1);
    if (stored == SystemLanguage::English || stored == SystemLanguage::Russian) {
      SetLanguage(stored);
    } else {
      if (prefs.HasKey(Settings::locationKey))
        engine::Log::Error("Stored language " + std::to_string(stored) + " is not one the game speaks; choosing again");
      // This only records the choice, so the tables must be read after it; SetLanguage above does
      // both.
      SetDefaultLanguage();
      ReadAllStrings();
    }
    s.initializedLanguage = true;
  }
  engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

// Ukrainian and Belarusian systems get Russian, and other systems get English, as does a platform
// without a device.
void Localization::SetDefaultLanguage() {
  const auto* device = engine::Runtime::Current().platform.device;
  const int system = device ? device->SystemLanguage() : SystemLanguage::English;
  const bool russian =
      system == SystemLanguage::Russian || system == SystemLanguage::Ukrainian || system == SystemLanguage::Belarusian;
  Settings::SetCurrentLanguage(russian ? SystemLanguage::Russian : SystemLanguage::English);
}

void Localization::SetLanguage(int value) {
  // The setting comes first because ReadStringsFromFile builds the file name from it.
  Settings::SetCurrentLanguage(value);
  ReadAllStrings();
  RelocalizeTextLabels();
}

void Localization::ReadAllStrings() { StartRoutine(ReadAllStringsRoutine()); }

engine::Routine Localization::ReadAllStringsRoutine() {
  Tables& s = State();
  // Parsing never overwrites a key, so without this clearing the previous language's texts would
  // stay. Clearing the reports lets a key missing in the new language be logged again.
  s.localizedText.clear();
  s.reported.clear();
  ReadStringsFromFile("ui", s.localizedText);
  co_await engine::WaitForSecondsRealtime{0.03};
  ReadStringsFromFile("main", s.localizedText);
  StartRoutine(CheckLocalization(3));
}

// An empty table starts the load over, and that load schedules its own check, so attempts repeat
// until at least one entry is in.
engine::Routine Localization::CheckLocalization(double time) {
  co_await engine::WaitForSeconds{time};
  if (State().localizedText.empty()) ReadAllStrings();
}

void Localization::ReadArticles() {
  Tables& s = State();
  s.localizedArticles.clear();
  ReadStringsFromFile("articles", s.localizedArticles);
  StartRoutine(CheckArticle(7));
  // The level's stock of random articles is made from the table just read.
  if (auto* news = engine::Runtime::Current().FindObjectOfType<NewsGeneartor>()) news->ReadArticlesFromFile();
}

// Retries in the same way as CheckLocalization, but for the articles table.
engine::Routine Localization::CheckArticle(double time) {
  co_await engine::WaitForSeconds{time};
  if (!CheckArticlesInitialized()) ReadArticles();
}

void Localization::RelocalizeTextLabels() {
  for (auto* label : engine::Runtime::Current().FindObjectsOfType<LocalizeTextLabel>()) label->Relocalize();
}

void LocalizeTextLabel::Start() { StartRoutine(Localize(0)); }

void LocalizeTextLabel::Relocalize() { StartRoutine(Localize(0.001)); }

// Until a table has been read, each failed try starts another with a longer wait: from 0 the
// delays go 0.1, 0.14, 0.196 and so on. The label is looked up after the wait, and an object
// without one is left alone.
engine::Routine LocalizeTextLabel::Localize(double delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  auto* label = gameObject().GetComponent<engine::TextLabel>();
  if (Localization::IsRead()) {
    if (label) label->text = Localization::GetLocalized(key);
    co_return;
  }
  engine::Log::Error("Localized String is still not available. " + key);
  if (label) label->text = "Translating...";
  // A first try at delay 0 would otherwise retry every frame.
  StartRoutine(Localize(std::max(delay * 1.4, 0.1)));
}

}  // namespace game
