#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/chronicle/NewsGeneartor.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Newspaper.h"
#include "game/core/Ending.h"
#include "game/core/EndingsHolder.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "l10n/KeyTables.h"
#include "support/LevelFixture.h"

using namespace game;
using testing_support::ExpectInBoth;
namespace fs = std::filesystem;

namespace {

// Every key written out whole in the code: string literals of a key's shape.
std::set<std::string> LiteralKeysInCode() {
  static const std::regex literal(
      R"re("((?:ui|newDay|information|logActivity|date|report|ending|region|currency|party|buisness|epidemy|painting)_[A-Za-z0-9_]*[A-Za-z0-9])")re");
  // Texts that the code completes itself ("information_" + key) are checked where they are made.
  std::set<std::string> keys;
  for (const char* folder : {"game", "app"})
    for (auto& entry : fs::recursive_directory_iterator(fs::path(ZENTRAVIA_SOURCE_DIR) / folder)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      const std::string source = text.str();
      for (std::sregex_iterator it(source.begin(), source.end(), literal), end; it != end; ++it) {
        const std::string name = (*it)[1];
        // A sprite may share a key's shape ("report_frame"): it names a picture, not a text.
        if (!fs::exists(fs::path(ZENTRAVIA_SOURCE_DIR) / "assets/sprites" / (name + ".svg"))) keys.insert(name);
      }
    }
  return keys;
}

TEST(EveryKey, KeysWrittenInTheCodeExistInBothLanguages) {
  const auto keys = LiteralKeysInCode();
  EXPECT_GT(keys.size(), 40u);
  ExpectInBoth(keys, "code");
}

TEST(EveryKey, BoardsRaisedByNameExistInBothLanguages) {
  static const std::regex board(R"re(ShowInformationBoard\("([A-Za-z0-9_]+)"(?:,\s*(?:true|[0-9.]+,\s*true))?\))re");
  std::set<std::string> keys;
  for (auto& entry : fs::recursive_directory_iterator(fs::path(ZENTRAVIA_SOURCE_DIR) / "game")) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), board), end; it != end; ++it)
      keys.insert("information_" + (*it)[1].str());
  }
  EXPECT_FALSE(keys.empty());
  ExpectInBoth(keys, "information board");
}

TEST(EveryKey, EveryArticleOfTheArticlesTableExistsInBothLanguages) {
  std::set<std::string> keys;
  for (int n = 0; n <= NewsGeneartor::articlesCount; ++n)
    for (const char* prefix : {"article_caption_", "article_text_"}) keys.insert(prefix + std::to_string(n));
  const std::string wave = std::to_string(NewsManager::suicidesArticle);
  keys.insert({"article_double_caption_" + wave, "article_double_text_" + wave + "_part_0",
               "article_double_text_" + wave + "_part_1"});
  ExpectInBoth(keys, "article", {"articles"});
}

// What the characters and the state print when something happens, and the papers that print it.
TEST(EveryKey, EveryEventArticleAndEveryPaperExistInBothLanguages) {
  const char* baseKeys[] = {"captain_article_governmentDidntPass",
                            "article_captain_runBuisness",
                            "article_captain_hasArrivedToState",
                            "article_placedWarriors",
                            "article_unionWithDystopia",
                            "article_unionDeny",
                            "article_sharedFoodWithDystopia",
                            "globalist_onPartyBased",
                            "article_GraeffAgainstReformation",
                            "article_decreeBooksBanning",
                            "article_presidentAgainstSafety",
                            "joe_article_bullshit",
                            "penrose_article_presidentAgainstTheArmy",
                            "penrose_article_cyborgsAreOnWar",
                            "article_captainDEmolishedFiveG",
                            "article_birdsStartedToFall",
                            "penrose_article_runFromObservatory",
                            "prescott_article_sharedFood",
                            "satan_article_dealWithSatan",
                            "article_fire"};
  std::set<std::string> keys;
  for (const std::string base : baseKeys)
    for (const char* suffix : {"_caption", "_text"}) keys.insert(base + suffix);
  for (int n = 0; n < Newspaper::papersCount; ++n) keys.insert("newspaper_name_" + std::to_string(n));
  ExpectInBoth(keys, "newspaper");
}

struct EveryKeyLevel : testing_support::LevelFixture {
  EveryKeyLevel() : LevelFixture({{"Language", 10}, {"GenderSession", 1}}) {}
};

TEST_F(EveryKeyLevel, KeysTheGameComposesExistInBothLanguages) {
  LoadLevel();
  Run(3);
  std::set<std::string> keys;
  // Every character of this build: names, biographies and every key offer.
  auto* registry = Characters::Instance();
  for (auto& [type, factory] : Characters::Catalog()) registry->CreateCharacter(type);
  Run(1);
  for (Character* character : registry->instances) {
    for (const char* suffix : {"_name", "_name_mandelaOn", "_bio", "_bio_mandelaOn"})
      keys.insert(character->nameKey + suffix);
    for (const auto* list : {&character->offers, &character->offersCalledOutside})
      for (const auto& offer : *list)
        if (offer->doTranslate) keys.insert(offer->text);
  }
  EXPECT_GE(registry->instances.size(), Characters::Catalog().size());
  for (EndingType type : EndingsHolder::kAll) keys.insert("ending_" + ToString(type) + "_name");
  for (AState* state : runtime().FindObjectsOfType<AState>()) keys.insert("region_" + std::string(state->TypeName()));
  ExpectInBoth(keys, "composed");
}

// The Dictator's offers each pick one of their wordings when he arrives: every wording exists.
TEST(EveryKey, EveryWordingOfTheDictatorsOffersExistsInBothLanguages) {
  std::set<std::string> keys;
  for (const char* text : {"willWeCooperate", "weShallPlaceTroops", "weHaveNoFood", "prohibitSameSexMarriage"})
    for (int variant = 0; variant < 2; ++variant)
      keys.insert("dictator_" + std::string(text) + "_" + std::to_string(variant));
  ExpectInBoth(keys, "dictator");
}

// Offer texts whose variant is drawn when the character arrives, and the lead of the army chief's
// composed announcement: every one of them, not only this reign's.
TEST(EveryKey, EveryDrawnVariantOfTheScientistAndTheGeneralExistsInBothLanguages) {
  const struct {
    const char* base;
    int variants;
  } drawn[] = {{"penrose_weNeedToResearch", 2},
               {"penrose_5gDevelopment", 2},
               {"stephan_WeNeedPermissionAndMoneyArmy", 2},
               {"stephan_ScientistsNeedPermisson", 3}};
  std::set<std::string> keys{"stephan_onArmyLevelIncreased"};
  for (const auto& offer : drawn)
    for (int k = 0; k < offer.variants; ++k) keys.insert(std::string(offer.base) + "_" + std::to_string(k));
  ExpectInBoth(keys, "drawn variant");
}

// An offer with text variants picks one when its character arrives; every variant of every
// character must exist, not only this reign's.
TEST(EveryKey, EveryVariantOfEveryCharactersOffersExistsInBothLanguages) {
  static const std::regex variants(R"re(GetRandomString\("([A-Za-z0-9_]+)", ([0-9]+)\))re");
  std::set<std::string> keys;
  for (auto& entry : fs::directory_iterator(fs::path(ZENTRAVIA_SOURCE_DIR) / "game/characters")) {
    if (entry.path().extension() != ".cpp") continue;
    // A character's keys start with its name key: the file's name in lower case.
    std::string nameKey = entry.path().stem().string();
    nameKey[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(nameKey[0])));
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), variants), end; it != end; ++it)
      for (int k = 0; k < std::stoi((*it)[2]); ++k) keys.insert(nameKey + "_" + (*it)[1].str() + "_" + std::to_string(k));
  }
  EXPECT_GE(keys.size(), 20u);
  ExpectInBoth(keys, "offer variant");
}

}  // namespace
