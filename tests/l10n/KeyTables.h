/*
 * Reads the string tables from the source tree and fails a test once for each key and language
 * where the key is absent. Table merges the named files of one language into one map, and
 * ExpectInBoth looks the keys up in both maps.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/persistence/Localization.h"

// The string tables as shipped, and a check that keys exist in both languages.
namespace testing_support {

inline game::StringTable Table(const std::string& language, std::initializer_list<const char*> names = {"ui", "main"}) {
  game::StringTable table;
  for (const char* name : names) {
    // A file that cannot be opened raises no error here and gives empty text, so its keys show up
    // as missing.
    std::ifstream in(std::filesystem::path(ZENTRAVIA_SOURCE_DIR) / "assets/Localization" /
                     (std::string(name) + "_" + language + ".txt"));
    std::stringstream text;
    text << in.rdbuf();
    game::Localization::ParseTable(text.str(), table);
  }
  return table;
}

inline void ExpectInBoth(const std::set<std::string>& keys, const std::string& where,
                         std::initializer_list<const char*> tables = {"ui", "main"}) {
  const auto english = Table("English", tables), russian = Table("Russian", tables);
  for (const auto& key : keys) {
    EXPECT_TRUE(english.count(key)) << key << " (" << where << ") is missing in English";
    EXPECT_TRUE(russian.count(key)) << key << " (" << where << ") is missing in Russian";
  }
}

}  // namespace testing_support
