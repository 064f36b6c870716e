#include <gtest/gtest.h>

#include "game/characters/Globalist.h"
#include "l10n/KeyTables.h"

namespace {

// His party is named and sloganed from its key; the politics menu shows both.
TEST(GlobalistKeys, HisPartysNameAndSloganExistInBothLanguages) {
  const std::string party = std::string("party_") + game::Globalist::kPartyKey;
  testing_support::ExpectInBoth({party, party + "_slogan"}, "the Globalist's party");
}

}  // namespace
