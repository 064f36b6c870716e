/*
 * Drives the offer card and the HUD together and reads back the lines a player would see. The
 * clock check needs no level, while the card tests open a scripted level, set the treasury, show
 * an offer and compare the HUD's price, shortfall and debt. A priced offer is followed through to
 * its answer, which must blank both lines.
 */
#include <gtest/gtest.h>

#include "ui/CardLevel.h"

using game::IndicatorUI;
using game::SystemLanguage::English;
using game::SystemLanguage::Russian;

namespace {

// Hours from 24 up do not wrap round: 30 reads 00:00, not 06:00.
TEST(HudClock, TheDayHasNoHourTwentyFour) {
  const struct {
    int hours;
    const char* shown;
  } cases[] = {{0, "00:00"}, {6, "06:00"}, {12, "12:00"}, {18, "18:00"}, {24, "00:00"}, {30, "00:00"}, {36, "00:00"}};
  for (const auto& c : cases) EXPECT_EQ(IndicatorUI::ClockText(c.hours), c.shown) << c.hours;
}

struct PriceCase {
  const char* name;
  int language, budget, price;
  const char* priceLine;
  const char* shortfallLine;
  bool inDebt;
};
// A case prints as its name, in test names and in ctest's list alike.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << c.name; }

using PricedCard = ui_tests::CardLevelIn<PriceCase>;

TEST_P(PricedCard, TheCardNamesThePriceAndWhatTheTreasuryLacks) {
  const PriceCase& c = GetParam();
  SetBudget(c.budget);
  Show("Sign here", c.price);
  EXPECT_EQ(hud->price.text, "-" + std::to_string(c.price));  // the HUD's tag keeps its minus sign
  EXPECT_EQ(hud->PriceLine(), c.priceLine);
  EXPECT_EQ(hud->ShortfallLine(), c.shortfallLine);
  EXPECT_EQ(hud->InDebt(), c.inDebt);
  card->ClickedCancel();  // answered: nothing is priced any more
  EXPECT_EQ(hud->PriceLine(), "");
  EXPECT_EQ(hud->ShortfallLine(), "");
}

// The shortfall is the price less what the treasury holds: 35 - 10 = 25. Exactly 35 for 35 is
// enough. A debt counts as an empty treasury, so at -5 a price of 40 lacks 40, not 45.
INSTANTIATE_TEST_SUITE_P(
    Card, PricedCard,
    ::testing::Values(PriceCase{"Affordable", English, 100, 35, "Price: 35", "", false},
                      PriceCase{"TheLastCoin", English, 35, 35, "Price: 35", "", false},
                      PriceCase{"ShortOfMoney", English, 10, 35, "Price: 35", "Treasury shortfall: 25", false},
                      PriceCase{"InDebtAlready", Russian, -5, 40, "Цена: 40", "Казне не хватает: 40", true},
                      PriceCase{"AffordableInRussian", Russian, 250, 40, "Цена: 40", "", false}),
    ::testing::PrintToStringParamName());

struct Card : ui_tests::CardLevel {};

TEST_F(Card, AnUnpricedOfferShowsNoPriceAndNoWarning) {
  // Debt is reported from the budget alone, so it holds even while no price makes a shortfall.
  SetBudget(-20);
  Show("Free of charge");
  EXPECT_EQ(hud->PriceLine(), "");
  EXPECT_EQ(hud->Shortfall(), 0);
  EXPECT_TRUE(hud->InDebt());
}

TEST_F(Card, EachCardOpensWithoutThePreviousBiography) {
  Show("First");
  card->ShowInfoUI();
  ASSERT_TRUE(card->information.shown);
  ASSERT_FALSE(visitor->GetBio().empty());
  EXPECT_EQ(card->informationText.text, visitor->GetBio());
  card->ClickedAllow();
  Show("Second");
  // The biography was left open when the first card was answered, so the second card must hide it
  // itself.
  EXPECT_FALSE(card->information.shown);
  card->ShowInfoUI();  // and asking again still introduces the visitor
  EXPECT_TRUE(card->information.shown);
}

}  // namespace
