#include <gtest/gtest.h>

#include <set>
#include <string>

#include "l10n/KeyTables.h"

namespace {

// The journalist builds his questions at run time from an opening and a numbered phrase.
TEST(JournalistKeys, HisOpeningsAndEveryPhraseExistInBothLanguages) {
  std::set<std::string> keys{"journalist_canYouComment", "journalist_doYouApprove"};
  const std::pair<const char*, int> lists[] = {
      {"journalist_commentIt_", 9}, {"journalist_positivePhrase_", 6}, {"journalist_negativePhrase_", 9}};
  for (const auto& [prefix, entries] : lists)
    for (int n = 0; n < entries; ++n) keys.insert(prefix + std::to_string(n));
  EXPECT_EQ(keys.size(), 26u);
  testing_support::ExpectInBoth(keys, "the journalist's questions");
}

}  // namespace
