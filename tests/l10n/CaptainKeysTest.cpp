#include <gtest/gtest.h>

#include "l10n/KeyTables.h"

namespace {

// The notice after a refused rescue names the neighbour the ship reached; the key is chosen at the answer.
TEST(CaptainKeys, TheNoticesOfTheShipsLandfallExistInBothLanguages) {
  testing_support::ExpectInBoth({"information_arrivedToUtopia", "information_arrivedToDystopia"}, "captain's landfall");
}

}  // namespace
