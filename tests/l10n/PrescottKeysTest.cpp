/*
 * Checks a fixed set of keys against the default ui and main tables of both languages; the article
 * counts as two keys, its caption and its text.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "l10n/KeyTables.h"

namespace {

// Prescott's notices and the article about his vegetables.
TEST(PrescottKeys, HisNoticesAndHisArticleExistInBothLanguages) {
  const std::set<std::string> keys{"information_youGotPrescottGift", "information_youDestroyedHeatSystem",
                                   "information_wellWasClosed", "prescott_article_sharedFood_caption",
                                   "prescott_article_sharedFood_text"};
  testing_support::ExpectInBoth(keys, "prescott");
}

}  // namespace
