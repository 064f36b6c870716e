/*
 * Puts one character, the Urbanist, into a running level and checks when his offers may come up,
 * what they cost and what each answer does to rating, treasury and map. The fixture lets him
 * arrive, stops the queued offers and sets rating 50 and budget 1000, the figures the tests
 * measure from. Answers go straight to React, except in one test that goes through the offer card.
 * Random results are checked as shares or ranges, and delayed ones by running game time to just
 * before and just after they are due.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/CharacterLevel.h"
#include "game/buildings/Brickworks.h"
#include "game/buildings/Lake.h"
#include "game/characters/Characters.h"
#include "game/characters/OffersController.h"
#include "game/characters/Penrose.h"
#include "game/characters/Urbanist.h"
#include "game/chronicle/NewsManager.h"
#include "game/core/Date.h"
#include "game/map/Map.h"
#include "game/state/Dystopia.h"
#include "game/state/Economy.h"
#include "game/state/Politics.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/state/Utopia.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"

using namespace game;

namespace urbanist_test {

using R = UrbanistReactions;
constexpr int kPenroseResearch = static_cast<int>(PenroseReactions::SolarPanelResearch);

struct UrbanistLevel : testing_support::CharacterLevel {
  Urbanist* urbanist = nullptr;
  // The classes this fixture put in the catalogue, taken out again so other tests see the build's own cast.
  std::vector<std::string> catalogued;
  // Adds T only if its name is not in the catalogue yet, and notes the name for TearDown. A class
  // that was there already is not noted, so it stays; without the early return TearDown would
  // erase it for the tests that follow.
  template <class T>
  void Catalogue() {
    if (Characters::Catalog().count(std::string(T::kTypeName))) return;
    Characters::Catalogue<T>();
    catalogued.emplace_back(T::kTypeName);
  }
  // The class is catalogued before the level is built and before he arrives. Offers are stopped
  // after his arrival, so tests that look into the queue see what they caused themselves. Rating
  // and budget come last, so nothing earlier in the set-up shifts them.
  void SetUp() override {
    Catalogue<Urbanist>();
    CharacterLevel::SetUp();
    urbanist = Arrive<Urbanist>("Urbanist");
    queue->StopAllOffers();
    reich().SetRating(50);
    reich().economy->SetBudget(1000);
  }
  void TearDown() override {
    for (const auto& type : catalogued) Characters::Catalog().erase(type);
    CharacterLevel::TearDown();
  }
  // No card is shown first, so a fee drawn at the answer can only be checked against a range.
  void Answer(R reaction, bool accept) { urbanist->React(static_cast<int>(reaction), accept); }
  // The scientist, with the research request he answers to.
  Penrose* BringPenrose() {
    Catalogue<Penrose>();
    auto* penrose = Arrive<Penrose>("Penrose");
    penrose->offersCalledOutside = {Offer::Numbered("solarPanelResearch", kPenroseResearch, CharacterIds::Penrose)};
    return penrose;
  }
  // Writes the war straight into the fields, without going through StartWar. The list is replaced,
  // not extended, so a second call swaps one enemy for the other.
  void GoToWarWith(AState* enemy) {
    reich().enemies = {enemy};
    reich().isInWar = true;
  }
  std::vector<Hex*> ReservedHexes() {
    std::vector<Hex*> found;
    for (Hex* hex : Map::Instance()->GetAllHexes(&reich()))
      if (hex->isReserved && !hex->buildable) found.push_back(hex);
    return found;
  }
  template <class T>
  size_t Count() {
    return Map::Instance()->GetBuildings<T>(&reich()).size();
  }
  // How often the condition holds over many draws.
  static double Share(const std::function<bool()>& condition) {
    // For an even coin 2000 draws give a standard error of about sqrt(0.25 / 2000) = 0.011, so the
    // 0.04 that callers allow is more than three of those. Fewer draws would need wider
    // tolerances.
    int held = 0;
    for (int i = 0; i < 2000; ++i) held += condition() ? 1 : 0;
    return held / 2000.0;
  }
};

TEST_F(UrbanistLevel, FoundsTheEcologyPartyAboutASecondAfterHisStart) {
  auto has = [&] {
    const auto& parties = reich().politics->parties;
    return std::any_of(parties.begin(), parties.end(), [&](const Party& p) { return p.key == "Ecology"; });
  };
  Run(0.45);  // he arrived half a second ago
  EXPECT_FALSE(has());
  // Half a second since his arrival plus 0.45 makes 0.95 s, short of the founding; these 0.3 s
  // bring it to 1.25 s, past it.
  Run(0.3);
  ASSERT_TRUE(has());
  const Party& ecology = reich().politics->parties.back();
  EXPECT_EQ(ecology.founder, urbanist);
  EXPECT_FLOAT_EQ(ecology.compass.Social(), 2.0f);
}

// A row lists the inputs first and the four expected gates after them. Read together: brickworks
// open on day 6 and close once built, the research request opens on day 7 and closes once asked,
// the balcony ban is open on day 5 already and closes once in force, and soldiers follow isInWar.
TEST_F(UrbanistLevel, TheGatesOfHisOffers) {
  struct Case {
    const char* what;
    int day;
    bool builtBrickworks, balconyBanned, asked, inWar;
    bool brickworks, askResearch, balcony, soldiers;
  } cases[] = {
      {"day 5", 5, false, false, false, false, false, false, true, false},
      {"day 6", 6, false, false, false, true, true, false, true, true},
      {"day 7", 7, false, false, false, false, true, true, true, false},
      {"brickworks built, balcony banned", 9, true, true, false, false, false, true, false, false},
      {"already asked", 9, false, false, true, true, true, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All inputs are written again for each row, because one level serves the whole table and a
    // flag left over from the row before would close a gate.
    Date::Instance()->SetDay(c.day);
    reich().builtBrickworks = c.builtBrickworks;
    reich().isInWar = c.inWar;
    urbanist->prohibitedGlazingBalcony = c.balconyBanned;
    urbanist->offeredToAskResearchSolarPanels = c.asked;
    EXPECT_EQ(Urbanist::CanOfferToBuildBrickworks(), c.brickworks);
    EXPECT_EQ(urbanist->CanOfferToAskToResearch(), c.askResearch);
    EXPECT_EQ(urbanist->CanOfferToProhibitGlazingBalcony(), c.balcony);
    EXPECT_EQ(Urbanist::CanOfferToPlaceSoliders(), c.soldiers);
  }
}

TEST_F(UrbanistLevel, PowerAndHousingAreOfferedAsOftenAsTheNeedIs) {
  reich().energy = 2;
  EXPECT_EQ(Share(&Urbanist::CanOfferToBuildPowerGenerator), 1.0);
  reich().energy = 10;
  EXPECT_NEAR(Share(&Urbanist::CanOfferToBuildPowerGenerator), 0.05, 0.02);

  Society& society = *reich().society;
  society.SetPopulation(society.maxPeopleAvailable);  // no room left: 4/7 + 3/7 × 1/2
  // In a full state 4 draws in 7 offer a house outright and the other 3 toss a coin: 8/14 + 3/14 =
  // 11/14, about 0.786.
  EXPECT_NEAR(Share(&Urbanist::CanOfferToBuildHouse), 11.0 / 14.0, 0.04);
  society.SetPopulation(0);  // all the room in the world: only the coin
  EXPECT_NEAR(Share(&Urbanist::CanOfferToBuildHouse), 0.5, 0.04);
}

TEST_F(UrbanistLevel, SolarPanelsWaitForPenrosesResearch) {
  reich().energy = 2;
  EXPECT_FALSE(Urbanist::CanOfferToBuildSolarPanel());  // no scientist at all
  Penrose* penrose = BringPenrose();
  EXPECT_FALSE(Urbanist::CanOfferToBuildSolarPanel());
  penrose->areSolarPanelsResearched = true;
  EXPECT_TRUE(Urbanist::CanOfferToBuildSolarPanel());
  reich().energy = 10;
  EXPECT_NEAR(Share(&Urbanist::CanOfferToBuildSolarPanel), 0.03, 0.015);
}

// Accepting while Penrose is absent must leave the flag alone as well as the queue, since a set
// flag closes the gate of CanOfferToAskToResearch and the request could then not be offered once
// he arrives.
TEST_F(UrbanistLevel, TheRequestToPenroseReachesHimOnlyWhenHeIsIn) {
  Answer(R::ShallIAskPenroseToReserchSolarPanels, true);
  EXPECT_EQ(queue->count(), 0u);
  EXPECT_FALSE(urbanist->offeredToAskResearchSolarPanels);  // kept for when he comes
  BringPenrose();
  Answer(R::ShallIAskPenroseToReserchSolarPanels, false);
  EXPECT_FALSE(Queued(CharacterIds::Penrose, kPenroseResearch));
  Answer(R::ShallIAskPenroseToReserchSolarPanels, true);
  EXPECT_TRUE(Queued(CharacterIds::Penrose, kPenroseResearch));
  EXPECT_TRUE(urbanist->offeredToAskResearchSolarPanels);
}

TEST_F(UrbanistLevel, PricesOnDayNineSpanTheirWholeRange) {
  Date::Instance()->SetDay(9);
  struct Case {
    const char* what;
    int (*price)();
    int low, high;
  } cases[] = {{"trooper", &Urbanist::CalculateTrooperPrice, 43, 56},
               {"brickworks", &Urbanist::CalculateBrickworksPrice, 80, 94},
               {"solar panel", &Urbanist::CalculateSolarPanelPrice, 30, 39}};
  for (const Case& c : cases) {
    // The starting values 1000 and 0 lie outside the ranges in the table, so the first draw
    // replaces both. The ends are compared exactly: a price beyond them shows as a new low or
    // high, and 3000 draws leave ample room to hit both ends of a span like 80 to 94, which holds
    // 15 values.
    int seenLow = 1000, seenHigh = 0;
    for (int i = 0; i < 3000; ++i) {
      const int price = c.price();
      seenLow = std::min(seenLow, price);
      seenHigh = std::max(seenHigh, price);
    }
    EXPECT_EQ(seenLow, c.low) << c.what;
    EXPECT_EQ(seenHigh, c.high) << c.what;
  }
}

TEST_F(UrbanistLevel, DeclinedBuildingDisappointsTheVoters) {
  struct Case {
    R reaction;
    int rating;
  } cases[] = {{R::WeShallBuildAHouse, 48}, {R::PlantTrees, 49},           {R::DigUpLake, 49},
               {R::BuildSolarPanel, 49},    {R::PlantPalms, 49},           {R::ProhibitGlazingBalcony, 50},
               {R::BuildBrickworks, 50},    {R::PlaceSoliders_random, 50}, {R::BuildPowerGenerator, 50}};
  for (const Case& c : cases) {
    // Resetting both figures makes each row the effect of a single refusal: 50 falls to 48 for the
    // house, to 49 for trees, lake, solar panel and palms, and stays for the rest.
    reich().SetRating(50);
    reich().economy->SetBudget(1000);
    Answer(c.reaction, false);
    EXPECT_EQ(reich().Rating(), c.rating) << static_cast<int>(c.reaction);
    EXPECT_EQ(reich().economy->Budget(), 1000) << static_cast<int>(c.reaction);
  }
}

TEST_F(UrbanistLevel, AcceptedBuildingPaysAndPleases) {
  Date::Instance()->SetDay(9);
  struct Case {
    R reaction;
    int lowRating, highRating;
    int lowCost, highCost;
  } cases[] = {{R::WeShallBuildAHouse, 50, 50, 65, 74}, {R::PlantTrees, 51, 51, 23, 32},
               {R::DigUpLake, 53, 54, 75, 83},          {R::BuildSolarPanel, 53, 54, 30, 39},
               {R::PlantPalms, 52, 53, 23, 32},         {R::BuildPowerGenerator, 50, 50, 45, 55},
               {R::BuildBrickworks, 50, 50, 80, 94}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reaction));
    reich().SetRating(50);
    reich().economy->SetBudget(1000);
    Answer(c.reaction, true);
    // Gain and fee can contain a draw, hence the inclusive bounds. Where both rating bounds agree,
    // as 51 and 51 for trees, the gain is fixed.
    EXPECT_GE(reich().Rating(), c.lowRating);
    EXPECT_LE(reich().Rating(), c.highRating);
    const int cost = 1000 - reich().economy->Budget();
    EXPECT_GE(cost, c.lowCost);
    EXPECT_LE(cost, c.highCost);
  }
}

TEST_F(UrbanistLevel, TheLakeAndTheBrickworksStandAfterTheirBuildingTime) {
  struct Case {
    R reaction;
    double delay;
    std::function<size_t()> count;
  } cases[] = {{R::DigUpLake, 5, [this] { return Count<Lake>(); }},
               {R::BuildBrickworks, 7, [this] { return Count<Brickworks>(); }}};
  Date::Instance()->SetDay(9);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reaction));
    const size_t before = c.count();
    Answer(c.reaction, true);
    // For the lake this stops at 4.8 s and the next run at 5.2 s, which pins the delay of 5 s
    // while leaving room for the frame steps.
    Run(c.delay - 0.2);
    EXPECT_EQ(c.count(), before);
    Run(0.4);
    EXPECT_EQ(c.count(), before + 1);
  }
  // The brickworks is counted as built at the answer, so it is never offered
  // twice.
  EXPECT_FALSE(Urbanist::CanOfferToBuildBrickworks());
}

TEST_F(UrbanistLevel, AFullStateGetsNoPlotsAndPaysForNothing) {
  EXPECT_TRUE(Urbanist::CanBuild());
  for (Hex* hex : Map::Instance()->GetAllHexes(&reich())) hex->isReserved = true;
  EXPECT_FALSE(Urbanist::CanBuild());
  const size_t lakes = Count<Lake>();
  Answer(R::DigUpLake, true);
  // Longer than the 5 s a lake takes, so an unchanged count means no lake is coming, not one still
  // being dug. The fee has been taken all the same.
  Run(5.5);
  EXPECT_LT(reich().economy->Budget(), 1000);
  EXPECT_EQ(Count<Lake>(), lakes);
}

// The lake's fee is drawn afresh at the answer, but the player pays what the
// card said.
TEST_F(UrbanistLevel, TheAnswerChargesThePriceTheCardShowed) {
  auto* card = OfferUI::instance();
  Date::Instance()->SetDay(60);
  std::shared_ptr<Offer> lake;
  for (auto& offer : urbanist->offers)
    if (offer->reactionId == static_cast<int>(R::DigUpLake)) lake = offer;
  ASSERT_TRUE(lake);
  for (int trial = 0; trial < 5; ++trial) {
    queue->StopAllOffers();
    queue->AddOffer(lake);
    card->ShowOffer(*queue->Current());
    const int shown = IndicatorUI::instance()->priceValue;
    // The budget is set after the card is up, so the difference measured below is the charge of
    // the answer alone.
    reich().economy->SetBudget(1000);
    card->React(true);
    EXPECT_EQ(reich().economy->Budget(), 1000 - shown) << trial;
  }
}

TEST_F(UrbanistLevel, SoldiersGoTowardTheEnemyAndOnlyWhileThereIsOne) {
  Date::Instance()->SetDay(9);
  const int reichCentre = Map::Instance()->GetCenterX(&reich(), 5, 0, false)->column;
  struct Case {
    AState* enemy;
    bool east;
  } cases[] = {{Dystopia::instance(), true}, {Utopia::instance(), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.east ? "east" : "west");
    GoToWarWith(c.enemy);
    const auto before = ReservedHexes();
    Answer(R::PlaceSoliders_borderline, true);
    auto after = ReservedHexes();
    ASSERT_EQ(after.size(), before.size() + 1);
    // The assertion above must come first: a list longer by one holds a hex the earlier list
    // lacks, so find_if cannot return end() and the dereference holds.
    const Hex* posted = *std::find_if(
        after.begin(), after.end(), [&](Hex* h) { return std::find(before.begin(), before.end(), h) == before.end(); });
    EXPECT_EQ(posted->column > reichCentre, c.east);
    const int cost = 1000 - reich().economy->Budget();
    EXPECT_GE(cost, 43);
    EXPECT_LE(cost, 56);
    reich().economy->SetBudget(1000);
  }
  Answer(R::PlaceSoliders_random, true);
  // Two soldiers at the borders and this one make three, so no hex counted as reserved before the
  // first was posted.
  EXPECT_EQ(ReservedHexes().size(), 3u);
  EXPECT_LT(reich().economy->Budget(), 1000);

  // The war ended while the card waited: no soldier, no bill.
  reich().enemies.clear();
  reich().economy->SetBudget(1000);
  // isInWar is still true here and only the list of enemies is empty, so the reactions have to go
  // by the list.
  for (R reaction : {R::PlaceSoliders_borderline, R::PlaceSoliders_random}) Answer(reaction, true);
  EXPECT_EQ(ReservedHexes().size(), 3u);
  EXPECT_EQ(reich().economy->Budget(), 1000);
}

TEST_F(UrbanistLevel, TheBalconyBanLightsAFireInFourCasesOfSeven) {
  Society& society = *reich().society;
  int fires = 0;
  // At 4 chances in 7, 14 trials give 8 fires on average. The test asks only for one fire and one
  // quiet trial at least; all 14 burning has a chance of (4/7)^14, about 0.0004.
  const int trials = 14;
  for (int trial = 0; trial < trials; ++trial) {
    SCOPED_TRACE(trial);
    // Flag and population are reset for each trial, but the compass is not: it climbs by 0.7 a
    // time, 9.8 over the 14 trials, which is why the expectation below is capped at 10.
    urbanist->prohibitedGlazingBalcony = false;
    society.SetPopulation(society.maxPeopleAvailable / 2);
    const int population = society.Population();
    const float social = reich().stateCourseCompass.Social();
    const size_t papers = NewsManager::Instance()->newspapers.size();
    Answer(R::ProhibitGlazingBalcony, true);
    EXPECT_TRUE(urbanist->prohibitedGlazingBalcony);
    EXPECT_NEAR(reich().stateCourseCompass.Social(), std::min(social + 0.7f, 10.0f), 1e-4);
    Run(34.9);
    EXPECT_EQ(society.Population(), population);  // never before 35 s
    // Completes 90 s since the answer. A fire later than that would take its dead from the next
    // trial's population.
    Run(90 - 34.9);
    const int burnt = population - society.Population();
    if (burnt == 0) continue;
    ++fires;
    EXPECT_GE(burnt, 3);
    EXPECT_LE(burnt, 4);
    EXPECT_GT(NewsManager::Instance()->newspapers.size(), papers);
  }
  EXPECT_GT(fires, 0);
  EXPECT_LT(fires, trials);
}

}  // namespace
