#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/characters/Doctor.h"
#include "l10n/KeyTables.h"

namespace {

// The doctor's notices and the names of his two clinics in the business list.
TEST(DoctorKeys, HisNoticesAndClinicsExistInBothLanguages) {
  std::set<std::string> keys{"information_penrose_youthElixirResearch",
                             "information_penrose_youthElixirSucessfulResearch", "information_exposeTheLifespanFake"};
  for (const char* clinic : {game::Doctor::roomClinic, game::Doctor::veterinaryClinic})
    keys.insert("buisness_" + std::string(clinic));
  testing_support::ExpectInBoth(keys, "doctor");
}

}  // namespace
