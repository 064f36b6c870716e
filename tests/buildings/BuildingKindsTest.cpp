/*
 * Builds one sort of building after another on a small map and checks what each does to its
 * owner's energy, ecology, housing, waste and rulers' rating, along with prices and description
 * texts. The fixture lays out the hexes and lets the scene settle; the tests then place buildings
 * by template name, mostly through BuildOn, and read the counters on the state objects. Many
 * expected numbers come from the same templates the game reads, so retuning a template does not
 * break those checks. Several effects appear only after a frame has passed, which is why the order
 * of Build, Run and the field writes matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/buildings/Dumpster.h"
#include "game/buildings/Government.h"
#include "game/buildings/House.h"
#include "game/buildings/Lake.h"
#include "game/buildings/Observatory.h"
#include "game/buildings/Plant.h"
#include "game/buildings/PowerGenerator.h"
#include "game/buildings/Prison.h"
#include "game/buildings/ReichGovernment.h"
#include "game/buildings/Statue.h"
#include "game/buildings/Wall.h"
#include "map/MapTestSupport.h"

namespace {

struct BuildingKinds : map_tests::GridScene {
  BuildingKinds() {
    // The last string is row 0: Dystopia owns At(x, 0) and the Reich owns rows 1 and 2. The hexes
    // used below depend on that.
    Grid({"RRRRR", "RRRRR", "DDDDD"});
    Settle();
  }
  float Value(const std::string& name, const std::string& key) {
    // The last argument is the fallback, so a misspelt key would read as 0 instead of failing.
    return t.runtime.templates.Value<float>(name, key, 0.0f);
  }
  // Null means either that the hex refused the building or that the built object carries no T; the
  // two cases look alike to the caller.
  template <class T>
  T* BuildOn(game::Hex* hex, const std::string& name) {
    engine::GameObject* copy = hex->Build(name);
    return copy ? copy->GetComponent<T>() : nullptr;
  }
};

TEST_F(BuildingKinds, EachKindMovesEnergyAndEcologyWhenBuiltAndWhenGone) {
  struct Case {
    std::string name;
    float energyBuilt;  // change of the owner's energy once built
    int ecologyBuilt;
    float energyGone;  // change left after demolition
    int ecologyGone;
  };
  auto E = [&](const char* n) { return Value(n, "energyCost"); };
  // Ecology is counted in whole numbers, so the cast drops any fraction before the sign or the
  // doubling is applied.
  auto I = [&](const char* n, const char* k) { return static_cast<int>(Value(n, k)); };
  // Both pairs of numbers are measured from the state before building, so the last two are the net
  // result of building and demolishing. If a lake's ecology were 5, the row would expect +10 once
  // dug and +5 after filling in, meaning demolition takes 5 away. A generator loses only its daily
  // output when it goes; the energy it cost stays spent.
  const std::vector<Case> cases{
      // Houses, dumpsters, brickworks and observatories keep the power they drew.
      {"House_Reich", -E("House_Reich"), -I("House_Reich", "ecologyCost"), -E("House_Reich"), 0},
      {"Dumpster", -E("Dumpster"), -I("Dumpster", "ecologyCost"), -E("Dumpster"), 0},
      {"Brickworks", -E("Brickworks"), 0, -E("Brickworks"), 0},
      {"Observatory", -E("Observatory"), 0, -E("Observatory"), 0},
      // A bank gives its power back.
      {"Bank", -E("Bank"), 0, 0, 0},
      {"Tree_1", -E("Tree_1"), I("Tree_1", "ecology"), -E("Tree_1"), 0},
      // A lake counts twice when dug and once when filled in.
      {"Lake", -E("Lake"), 2 * I("Lake", "ecology"), -E("Lake"), I("Lake", "ecology")},
      {"NuclearGenerator", Value("NuclearGenerator", "mWattsPerDay") - E("NuclearGenerator"),
       -I("NuclearGenerator", "ecologyCost"), -E("NuclearGenerator"), 0},
      {"Windmill", Value("Windmill", "mWattsPerDay") - E("Windmill"), -I("Windmill", "ecologyCost"), -E("Windmill"), 0},
  };
  // These two guard the table: with both values at 0, the house and lake rows would expect no
  // change and prove nothing.
  ASSERT_GT(E("House_Reich"), 0);
  ASSERT_GT(I("Lake", "ecology"), 0);
  for (const Case& c : cases) {
    game::Hex* hex = At(0, 1);
    // Read afresh in each pass, because most kinds leave a lasting change behind and the totals
    // drift from case to case.
    const float energy = reich->energy;
    const int ecology = reich->ecology;
    // A refused build ends the whole test here, so the kinds further down the table are then not
    // checked.
    ASSERT_NE(hex->Build(c.name), nullptr) << c.name;
    EXPECT_NEAR(reich->energy - energy, c.energyBuilt, 1e-4) << c.name;
    EXPECT_EQ(reich->ecology - ecology, c.ecologyBuilt) << c.name;
    hex->ClearBuilding();
    EXPECT_NEAR(reich->energy - energy, c.energyGone, 1e-4) << c.name;
    EXPECT_EQ(reich->ecology - ecology, c.ecologyGone) << c.name;
    // The next case builds on the same hex, so some time passes after the demolition first.
    Run(0.6);
  }
}

TEST_F(BuildingKinds, AHouseAddsPlacesAndAnnouncesThemFromDayTwo) {
  const int capacity = static_cast<int>(Value("House_Reich", "capacity"));
  // Taken before the first house, so the later totals are relative to whatever the state started
  // with.
  const int places = reich->society->maxPeopleAvailable;
  ui->informationBoard.Hide();  // the start's own notices are not ours
  BuildOn<game::House>(At(0, 1), "House_Reich");
  EXPECT_EQ(reich->society->maxPeopleAvailable, places + capacity);
  EXPECT_EQ(reich->houses.size(), 1u);
  EXPECT_FALSE(ui->informationBoard.shown);

  date->SetDay(2);
  BuildOn<game::House>(At(1, 1), "House_Reich");
  EXPECT_TRUE(ui->informationBoard.shown);
  // The notice shows the new total, not the gain: with 20 places at the start and a capacity of
  // 15, the second house must announce 50.
  EXPECT_NE(ui->informationBoardText.text.find(std::to_string(places + 2 * capacity)), std::string::npos);
  EXPECT_NE(
      ui->informationBoardText.text.find(game::Localization::GetLocalized("information_maxAvailablePeopleIncreased")),
      std::string::npos);
  // A neighbour's house is built in silence.
  ui->informationBoard.Hide();
  BuildOn<game::House>(At(1, 0), "House_Dystopia");
  EXPECT_FALSE(ui->informationBoard.shown);
}

TEST_F(BuildingKinds, ADemolishedHouseEvictsItsTenants) {
  auto* house = BuildOn<game::House>(At(0, 1), "House_Reich");
  BuildOn<game::House>(At(1, 1), "House_Reich");
  reich->society->SetPopulation(25);
  int events = 0;
  // Attached after SetPopulation, so that call's own announcement is not counted and the counter
  // sees only the demolition.
  reich->society->OnChangedPopulation.push_back([&](int, int) { ++events; });
  // Written by hand so the number evicted is known, however SetPopulation spread the 25 people
  // over the two houses.
  house->tenants = 10;
  const int places = reich->society->maxPeopleAvailable;
  const int population = reich->society->Population();
  At(0, 1)->ClearBuilding();
  EXPECT_EQ(reich->society->Population(), population - 10);
  EXPECT_EQ(reich->society->maxPeopleAvailable, places - house->capacity);
  EXPECT_EQ(events, 0);  // straight out of the field, no announcement
  EXPECT_EQ(std::count(reich->houses.begin(), reich->houses.end(), house), 0);
}

TEST_F(BuildingKinds, TenantsMoveInAndOutByRandomParts) {
  struct Case {
    int capacity, tenants, change;
    std::set<int> results;
  };
  // The limit is the smaller of the change asked for and what the house allows. With 13 tenants in
  // 15 places a change of +5 finds room for 2, so 0, 1 or 2 may move in; with 3 tenants and -1, at
  // most one leaves.
  const std::vector<Case> cases{
      {15, 2, -4, {0, -1, -2}},  // never more than live there
      {15, 13, 5, {0, 1, 2}},    // never more than fit
      {15, 3, -1, {0, -1}},      //
      {15, 15, 4, {0}},          // full
      {15, 0, 0, {0}},           // nothing to do
  };
  auto* house = BuildOn<game::House>(At(0, 1), "House_Reich");
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
      // Both fields are set again before every draw, because the call below changes the tenants
      // and the next draw would start from another number.
      house->capacity = c.capacity;
      house->tenants = c.tenants;
      // Despite the name, the result is the signed number of people who moved, negative when they
      // leave, and not the part of the change left over.
      const int moved = house->RecalculateTenantsAndReturnRemains(c.change);
      EXPECT_EQ(house->tenants, c.tenants + moved);
      seen.insert(moved);
    }
    // Comparing whole sets checks two things: no draw falls outside the limits, and each allowed
    // value turns up at least once in the 60 draws.
    EXPECT_EQ(seen, c.results) << c.tenants << " tenants, change " << c.change;
  }
  house->tenants = 2;
  // Only 2 live here, so asking for 4 to go can give no more than -2.
  const int removed = house->RemoveRandomTenantsAndReturnLeft(-4);
  EXPECT_LE(removed, 0);
  EXPECT_GE(removed, -2);
}

TEST_F(BuildingKinds, TheLastInhabitedHouseKnowsTheWholeStateLivesThere) {
  auto* house = BuildOn<game::House>(At(0, 1), "House_Reich");
  reich->society->SetPopulation(12);
  EXPECT_EQ(house->tenants, 12);
  EXPECT_TRUE(house->IsAllStatePopulationLivesHere());
  auto* second = BuildOn<game::House>(At(1, 1), "House_Reich");
  second->tenants = 1;
  // Written straight to the field, so nobody is assigned a home: the first house still holds 12
  // while the state now counts 13.
  reich->society->population = 13;
  EXPECT_FALSE(house->IsAllStatePopulationLivesHere());
}

TEST_F(BuildingKinds, WasteFillsTheDumpstersInMapOrder) {
  auto* first = BuildOn<game::Dumpster>(At(0, 1), "Dumpster");
  auto* second = BuildOn<game::Dumpster>(At(3, 1), "Dumpster");
  auto* house = BuildOn<game::House>(At(2, 2), "House_Reich");
  // A dumpster gets its full room on the first frame after placement. Without this run that step
  // would come later and overwrite the volumes set by hand below.
  Run(0.05);
  first->volume = 5;
  second->volume = 100;
  // The volume field is the room still free, so waste makes it smaller. Of the 20 units the first
  // dumpster takes 5 and is full, and the remaining 15 bring the second from 100 down to 85.
  house->AddDump(20);
  EXPECT_FLOAT_EQ(first->volume, 0);
  EXPECT_FLOAT_EQ(second->volume, 85);
  house->AddDump(500);  // what finds no room is dropped
  EXPECT_FLOAT_EQ(second->volume, 0);
  // A full dumpster refuses even a request for no room at all, so zero free volume never counts as
  // free.
  EXPECT_FALSE(second->IsThereFreeVolume(0));
}

TEST_F(BuildingKinds, EveryHouseMakesItsWasteWhenTheDayTurns) {
  auto* dumpster = BuildOn<game::Dumpster>(At(0, 1), "Dumpster");
  const float waste = reich->wasteVolume;
  EXPECT_FLOAT_EQ(dumpster->volume, 0);
  Run(0.05);
  // The dumpster's room is counted from the frame after it was placed.
  EXPECT_FLOAT_EQ(dumpster->volume, dumpster->maxVolume);
  EXPECT_FLOAT_EQ(reich->wasteVolume, waste + dumpster->maxVolume);
  auto* house = BuildOn<game::House>(At(1, 1), "House_Reich");
  reich->society->SetPopulation(10);
  // The waste limits below are worked out for ten people, so the test stops if the house did not
  // take them all.
  ASSERT_EQ(house->tenants, 10);
  // Turns the day directly rather than through Run, so the drop in free room comes from this one
  // day change.
  date->RunNewDay();
  const float produced = dumpster->maxVolume - dumpster->volume;
  // Daily waste varies at random between 0.88 and 1.22 times the usual amount: at 1 unit per
  // person, ten tenants would make 8.8 to 12.2 units. The 1e-3 absorbs float rounding.
  EXPECT_GE(produced, reich->wastePerPersonPerDay * 10 * 0.88f - 1e-3f);
  EXPECT_LE(produced, reich->wastePerPersonPerDay * 10 * 1.22f + 1e-3f);
}

TEST_F(BuildingKinds, PricesFollowTheDay) {
  struct Case {
    const char* kind;
    int day, low, high;  // inclusive bounds of the whole-number price
    std::function<int()> price;
  };
  std::vector<Case> cases;
  for (int day : {1, 4, 9, 25}) {
    // The cast cuts the fraction off after the sum: day 25 gives 65 + 5 + 6 = 76 and day 1 gives
    // 72.
    const int h = static_cast<int>(65 + std::sqrt(day) + 6);
    cases.push_back({"House", day, 65, h, [] { return game::House::GetPrice(); }});
    // Here the day's share is cut to a whole number before the base is added: day 9 gives 3.6, cut
    // to 3, so prices run from 23 to 32.
    cases.push_back({"Plant", day, static_cast<int>(day * 0.4) + 20, static_cast<int>(day * 0.4) + 29,
                     [] { return game::Plant::GetPrice(); }});
    // On day 1 both ends are 75, so the price is fixed; on day 9 it runs from 75 to 83.
    cases.push_back({"Lake", day, 75, 75 + day - 1, [] { return game::Lake::GetPrice(); }});
    cases.push_back({"PowerGenerator", day, 45, 45 + day + 1, [] { return game::PowerGenerator::GetPrice(); }});
  }
  for (const Case& c : cases) {
    date->SetDay(c.day);
    // Both start outside every expected range, so the first draw replaces them.
    int low = 1000, high = -1000;
    // The widest range is the generator's on day 25, from 45 to 71. The ends must really be drawn
    // for the checks to pass, hence so many draws.
    for (int i = 0; i < 400; ++i) {
      const int p = c.price();
      low = std::min(low, p);
      high = std::max(high, p);
    }
    EXPECT_EQ(low, c.low) << c.kind << " day " << c.day;
    EXPECT_LE(high, c.high) << c.kind << " day " << c.day;
    // For a house the upper bound is only a ceiling, while the other kinds must also reach theirs.
    if (std::string(c.kind) != "House") {
      EXPECT_EQ(high, c.high) << c.kind << " day " << c.day;
    }
  }
}

TEST_F(BuildingKinds, AStatueRaisesItsRulerAndRemembersItsMotherland) {
  const int rating = dystopia->politics->rulerRating;
  auto* statue = BuildOn<game::Statue>(At(0, 0), "DictatorStatue");
  EXPECT_EQ(statue->motherland, dystopia);
  EXPECT_EQ(dystopia->politics->rulerRating, rating + statue->rating);
  At(0, 0)->ClearBuilding();
  EXPECT_EQ(dystopia->politics->rulerRating, rating);
  Run(0.6);
  // A statue given to another motherland keeps it.
  engine::GameObject* copy = t.runtime.templates.Instantiate(*scene, "DictatorStatue", &At(1, 0)->gameObject());
  auto* gift = copy->GetComponent<game::Statue>();
  // Has to come before OnBuilt. The hex belongs to Dystopia, so the check below shows that a
  // motherland already set is not replaced by the hex's owner.
  gift->SetMotherland(reich);
  // Called by hand because the copy was made with Instantiate and did not go through the hex's
  // Build.
  gift->OnBuilt(At(1, 0));
  EXPECT_EQ(gift->motherland, reich);
  // The key is spelt this way in the localization data too; the Descriptions test checks that it
  // exists.
  EXPECT_EQ(gift->GetDescription(), game::Localization::GetLocalized("ui_hexInfo_dedicatedTo") + ": " +
                                        game::Localization::GetLocalized("statue_dicatator") + "\n");
}

TEST_F(BuildingKinds, StartValuesOverrideTheTemplateOnTheNextFrame) {
  auto* observatory = BuildOn<game::Observatory>(At(0, 1), "Observatory");
  auto* generator = BuildOn<game::PowerGenerator>(At(1, 1), "Windmill");
  Run(0.05);
  EXPECT_EQ(observatory->serviceCost, 3);
  EXPECT_FLOAT_EQ(observatory->energyCost, 1.9f);
  EXPECT_EQ(generator->serviceCost, 3);
  // Unlike the service cost, the output still has to match the template after the first frame.
  EXPECT_FLOAT_EQ(generator->GetGeneratedEnergy(), Value("Windmill", "mWattsPerDay"));
}

TEST_F(BuildingKinds, AGovernmentRaisesItsFlagAndTheReichsCanTurnSocialist) {
  auto* government = BuildOn<game::ReichGovernment>(At(2, 1), "Government_Reich");
  ASSERT_NE(government, nullptr);
  Run(0.2);
  // Destroyed objects can still be in the scene's list, so they are left out of the count.
  auto flagCount = [&] {
    int n = 0;
    for (auto& o : scene->objects())
      if (o->name == "Flag_Reich" && !o->IsDestroyed()) ++n;
    return n;
  };
  EXPECT_EQ(flagCount(), 0);
  // Together the two runs put the raising of the flag between 0.2 and 0.4 seconds after building.
  Run(0.2);
  ASSERT_EQ(flagCount(), 1);
  for (auto& o : scene->objects())
    if (o->name == "Flag_Reich") {
      // The flag stands within half a unit to either side of the building and at its height or up
      // to 0.3 below.
      const engine::Vec3 d = o->WorldPosition() - government->gameObject().WorldPosition();
      EXPECT_LE(std::abs(d.x), 0.5f);
      EXPECT_LE(d.y, 0.0f);
      EXPECT_GE(d.y, -0.3f);
      EXPECT_EQ(o->parent(), nullptr);  // not attached to the hex
    }
  government->ReplaceSpriteWithSocialistic();
  EXPECT_EQ(government->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, government->socialisticGovernment);
  EXPECT_NE(government->GetDescription().find(reich->GetSelfName()), std::string::npos);
}

TEST_F(BuildingKinds, Descriptions) {
  auto L = [](const char* k) { return game::Localization::GetLocalized(k); };
  auto* house = BuildOn<game::House>(At(0, 1), "House_Reich");
  house->tenants = 7;
  EXPECT_EQ(house->GetDescription(), L("ui_hexInfo_capacity") + ": " + std::to_string(house->capacity) + "\n" +
                                         L("ui_hexInfo_tenants") + ": 7\n" + L("ui_hexInfo_serviceCost") + ": " +
                                         std::to_string(house->serviceCost));
  auto* dumpster = BuildOn<game::Dumpster>(At(1, 1), "Dumpster");
  struct Case {
    float volume;
    const char* shown;
  };
  // Halves round to the even neighbour: 12.5 shows as 12 but 13.5 as 14. Rounding halves upwards
  // would show 13 for the first.
  for (const Case& c : std::vector<Case>{{12.5f, "12"}, {13.5f, "14"}, {0.4f, "0"}}) {
    dumpster->volume = c.volume;
    EXPECT_EQ(dumpster->GetDescription(),
              L("ui_hexInfo_volume") + ": " + c.shown + "\n" + L("ui_hexInfo_maxVolume") + ": 325");
  }
  auto* wall = At(2, 1)->Build("Wall_East")->GetComponent<game::Wall>();
  EXPECT_EQ(wall->GetDescription(), L("ui_hexInfo_wall") + "\n" + L("ui_hexInfo_serviceCost") + ": 1");
  auto* tree = BuildOn<game::Plant>(At(3, 1), "Tree_2");
  EXPECT_EQ(tree->GetDescription(), L("ui_hexInfo_ecology") + ": " + std::to_string(tree->ecology) + "\n");
  // A missing key would give the same placeholder on both sides of the comparisons above and they
  // would still match, so the texts are checked for existence here.
  for (const char* key : {"ui_hexInfo_capacity", "ui_hexInfo_wall", "ui_hexInfo_ecology", "statue_dicatator"})
    EXPECT_NE(L(key), game::Localization::missingString) << key;
}

TEST_F(BuildingKinds, PrisonsHoldCharactersAndHousesSwitchTheirLights) {
  // A struct local to the test is enough, since AddCharacter needs nothing from it but the
  // isInPrison flag it sets.
  struct Prisoner {
    bool isInPrison = false;
  } prisoner;
  auto* prison = BuildOn<game::Prison>(At(0, 1), "Prison");
  prison->AddCharacter(prisoner);
  EXPECT_TRUE(prisoner.isInPrison);
  EXPECT_EQ(prison->prisoners, 1);
  auto* house = BuildOn<game::House>(At(1, 1), "House_Reich");
  ASSERT_NE(house->unlightedWindows, nullptr);
  // The object shows the dark windows, so its state is the reverse of the light: inactive means
  // lit, which is how a new house starts.
  EXPECT_FALSE(house->unlightedWindows->activeSelf());
  house->DisableLight();
  EXPECT_TRUE(house->unlightedWindows->activeSelf());
  house->EnableLight();
  EXPECT_FALSE(house->unlightedWindows->activeSelf());
}

}  // namespace
