/*
 * Checks Omega's four offers, which lead the player to web pages: when they are open, what an
 * answer stores and which page the browser is sent to. Stored keys are read once as he starts, so
 * a test writes them before Bring, while the day is looked at whenever a gate is asked. Open,
 * Stored and Opened gather the three results that are compared: the gates that pass, the keys set
 * to 1 and the pages opened. The last fixture gives him unusable addresses and expects no offer
 * and no page.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "characters/CharacterLevel.h"
#include "game/characters/Omega.h"
#include "game/core/Date.h"
#include "support/TempFolder.h"

using namespace game;

namespace omega_test {

using R = OmegaReactions;
// Offers and React carry plain ints, so the enum is converted at every comparison.
constexpr int N(R r) { return static_cast<int>(r); }

// The addresses of this build, as assets/build_settings.json gives them.
const std::map<R, std::string> kShippedLinks = {
    {R::JoinTelegramChat, "https://zentravia.example/chat"},
    {R::RateGP, "https://zentravia.example/store/zentravia"},
    {R::CheckOutSteam, "https://zentravia.example/store/zentravia-desktop"},
    {R::IWorkOnBrindle, "https://zentravia.example/store/brindle"},
};
// Every key an answer can store. Stored counts a key only when its value is 1.
const char* const kKeys[] = {"ShowedTelegramChat", "GameRatedGooglePlay", "visitedZentraviaSteam", "showedBrindleGame"};

struct OmegaLevel : testing_support::CharacterLevel {
  Omega* omega = nullptr;
  bool catalogued = false;
  void SetUp() override {
    // The class must be catalogued for CreateCharacter to find it by name. The flag keeps TearDown
    // from removing an entry that was there before.
    if (!Characters::Catalog().count(std::string(Omega::kTypeName))) {
      Characters::Catalogue<Omega>();
      catalogued = true;
    }
    CharacterLevel::SetUp();
    // A draw by the queue could mark the Brindle offer as shown, so only the tests may draw.
    queue->StopAllRoutines();
  }
  void TearDown() override {
    if (catalogued) Characters::Catalog().erase(std::string(Omega::kTypeName));
    CharacterLevel::TearDown();
  }
  // He takes a second of real time to get his offers ready.
  void Bring() {
    omega = static_cast<Omega*>(registry->CreateCharacter("Omega"));
    Run(1.1);
  }
  // Null if he has no such offer. It needs his list, so it is called after Bring.
  std::shared_ptr<Offer> OfferOf(R reaction) {
    for (auto& offer : omega->offers)
      if (offer->reactionId == N(reaction)) return offer;
    return nullptr;
  }
  // Asks the gates directly, leaving probability out of it, so the result is the same on every
  // call.
  std::set<R> Open() {
    std::set<R> open;
    for (auto& offer : omega->offers)
      if (offer->offerCondition()) open.insert(static_cast<R>(offer->reactionId));
    return open;
  }
  std::set<std::string> Stored() {
    std::set<std::string> stored;
    for (const char* key : kKeys)
      if (runtime().prefs.GetInt(key) == 1) stored.insert(key);
    return stored;
  }
  std::vector<std::string>& Opened() { return t.platform.browser.opened; }
};

TEST_F(OmegaLevel, HisFourOffersAreReadyAfterASecond) {
  omega = static_cast<Omega*>(registry->CreateCharacter("Omega"));
  // Just short of his second. The added delay is already set while the offers are not; at 0.6 his
  // candidate roll passes with 1 / 1.6, or about 0.63.
  Run(0.9);
  EXPECT_FALSE(omega->HasBuiltOffers());
  EXPECT_FLOAT_EQ(omega->additionalDelay, 0.6f);
  Run(0.2);
  ASSERT_TRUE(omega->HasBuiltOffers());
  std::vector<int> order;
  for (auto& offer : omega->offers) order.push_back(offer->reactionId);
  // The order counts, because a draw tries earlier offers first.
  EXPECT_EQ(order, (std::vector<int>{N(R::JoinTelegramChat), N(R::RateGP), N(R::CheckOutSteam), N(R::IWorkOnBrindle)}));
  const std::string rate = OfferOf(R::RateGP)->text;
  // The wording is one of two, so either key is accepted.
  EXPECT_TRUE(rate == "omega_rateGP_0" || rate == "omega_rateGP_1") << rate;
  EXPECT_FALSE(OfferOf(R::RateGP)->dots);
  EXPECT_FALSE(OfferOf(R::RateGP)->calculatePrice);
}

struct Gate {
  const char* what;
  std::vector<const char*> stored;
  int day;
  std::set<R> open;
};

// The test library finds this through the namespace of Gate and names the case in a failure
// instead of dumping its bytes.
void PrintTo(const Gate& gate, std::ostream* out) { *out << gate.what; }

struct OmegaGates : OmegaLevel, ::testing::WithParamInterface<Gate> {};

TEST_P(OmegaGates, OpenOnlyWhatThePlayerHasNotDealtWith) {
  const Gate& gate = GetParam();
  // Written before he arrives, since he does not look at the preferences again in this level. The
  // day can follow later.
  for (const char* key : gate.stored) runtime().prefs.SetInt(key, 1);
  Bring();
  Date::Instance()->SetDay(gate.day);
  EXPECT_EQ(Open(), gate.open);
  if (gate.open.empty())
    for (int draw = 0; draw < 200; ++draw) EXPECT_FALSE(omega->GetRandomOffer());
}

// Days 5 and 6 mark the edge for the rating request, which opens on the sixth. The cases with one
// stored key close exactly one offer each, so a key wired to the wrong gate would show.
INSTANTIATE_TEST_SUITE_P(
    Omega, OmegaGates,
    ::testing::Values(
        Gate{"fresh, day 1", {}, 1, {R::JoinTelegramChat, R::CheckOutSteam, R::IWorkOnBrindle}},
        Gate{"fresh, day 5", {}, 5, {R::JoinTelegramChat, R::CheckOutSteam, R::IWorkOnBrindle}},
        Gate{"fresh, day 6", {}, 6, {R::JoinTelegramChat, R::RateGP, R::CheckOutSteam, R::IWorkOnBrindle}},
        Gate{"chat answered", {"ShowedTelegramChat"}, 6, {R::RateGP, R::CheckOutSteam, R::IWorkOnBrindle}},
        Gate{"rated", {"GameRatedGooglePlay"}, 6, {R::JoinTelegramChat, R::CheckOutSteam, R::IWorkOnBrindle}},
        Gate{"desktop page visited", {"visitedZentraviaSteam"}, 6, {R::JoinTelegramChat, R::RateGP, R::IWorkOnBrindle}},
        Gate{"Brindle seen", {"showedBrindleGame"}, 6, {R::JoinTelegramChat, R::RateGP, R::CheckOutSteam}},
        Gate{"all dealt with",
             {"ShowedTelegramChat", "GameRatedGooglePlay", "visitedZentraviaSteam", "showedBrindleGame"},
             6,
             {}}),
    [](const auto& info) {
      std::string name = info.param.what;
      // Test names may hold only letters, digits and underscores: "fresh, day 1" becomes
      // fresh__day_1. The cast is needed because isalnum is undefined for negative char values.
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(OmegaLevel, TheBrindleOfferComesOnceALevelForItMarksItselfWhenDrawn) {
  Bring();
  // Left alone in the list and given certainty, the offer must come at the first draw, so a
  // missing second one is due to its gate and not to luck.
  omega->offers = {OfferOf(R::IWorkOnBrindle)};
  omega->offers[0]->probability = 1;
  ASSERT_TRUE(omega->GetRandomOffer());
  // The mark lives in the character and not in the preferences, so a new level may show the offer
  // again until the player accepts it.
  EXPECT_TRUE(omega->showedBrindleGame);
  EXPECT_FALSE(omega->GetRandomOffer());
  EXPECT_TRUE(Stored().empty()) << "drawing is not answering";
}

TEST_F(OmegaLevel, AnswersStoreTheirKeysAndOpenTheirPages) {
  struct Case {
    R reaction;
    bool accept;
    // The chat key is stored whatever the answer; the other three only on acceptance. A page opens
    // only on acceptance.
    std::set<std::string> stored;
    bool opens;
  };
  const Case cases[] = {
      {R::JoinTelegramChat, true, {"ShowedTelegramChat"}, true},
      {R::JoinTelegramChat, false, {"ShowedTelegramChat"}, false},
      {R::RateGP, true, {"GameRatedGooglePlay"}, true},
      {R::RateGP, false, {}, false},
      {R::CheckOutSteam, true, {"visitedZentraviaSteam"}, true},
      {R::CheckOutSteam, false, {}, false},
      {R::IWorkOnBrindle, true, {"showedBrindleGame"}, true},
      {R::IWorkOnBrindle, false, {}, false},
  };
  Bring();
  for (const auto& c : cases) {
    // Keys and opened pages are wiped for every case, so each answer is judged by its own traces.
    for (const char* key : kKeys) runtime().prefs.DeleteKey(key);
    Opened().clear();
    omega->React(N(c.reaction), c.accept);
    const std::string what = "offer " + std::to_string(N(c.reaction)) + (c.accept ? " accepted" : " declined");
    EXPECT_EQ(Stored(), c.stored) << what;
    EXPECT_EQ(Opened(), c.opens ? std::vector<std::string>{kShippedLinks.at(c.reaction)} : std::vector<std::string>{})
        << what;
  }
  // Answers leave this level's gates as they were read at start: only the next level hears of them.
  Date::Instance()->SetDay(6);
  EXPECT_EQ(Open(), (std::set<R>{R::JoinTelegramChat, R::RateGP, R::CheckOutSteam, R::IWorkOnBrindle}));
}

// A build whose addresses are unusable: Omega offers none of them and opens nothing.
struct OmegaWithBadLinks : OmegaLevel, ::testing::WithParamInterface<const char*> {
  // A member, so the folder lasts as long as the test that reads from it.
  testing_support::TempFolder folder{"omega-links"};
  void SetUp() override {
    OmegaLevel::SetUp();
    // Written after the level has loaded but before Bring, in time for Omega to read it when he
    // arrives.
    std::ofstream settings(folder.path / "build_settings.json");
    settings << GetParam();
    // Closing flushes the text to disk; left open, the file could still be empty when it is read.
    settings.close();
    // This folder's settings first, the real assets behind them.
    runtime().resources = engine::Resources(folder.path.string());
    // The folder holds nothing but the settings, so everything else must still be found in the
    // real assets.
    runtime().resources.AddRoot(ZENTRAVIA_SOURCE_DIR "/assets");
  }
};

TEST_P(OmegaWithBadLinks, NoOfferAndNoLinkAndTheRefusalIsLogged) {
  // Capturing starts before he arrives, so refusals logged while he gets ready are not missed.
  testing_support::LogCapture log;
  Bring();
  // From day 6 the rating request is no longer held back by the day, so its closed gate must come
  // from the bad address.
  Date::Instance()->SetDay(6);
  EXPECT_TRUE(Open().empty());
  for (const char* setting : {"communityChat", "storePage", "desktopStorePage", "otherGamePage"})
    EXPECT_TRUE(log.Contains(setting)) << setting << " refused without a word";
  // The answers are forced although nothing was offered: opening a page must refuse a bad address
  // by itself and not rely on the closed gates.
  for (R reaction : {R::JoinTelegramChat, R::RateGP, R::CheckOutSteam, R::IWorkOnBrindle})
    omega->React(N(reaction), true);
  EXPECT_TRUE(Opened().empty());
  EXPECT_TRUE(log.Contains("nothing is opened"));
}

// In turn: empty addresses, schemes other than https, addresses malformed in other ways, wrong
// types with two settings left out, and a file that cannot be parsed. All four settings must be
// named in the log even when they are absent. The strings are raw, so \n reaches the JSON parser
// as an escape and becomes a line break inside the address.
INSTANTIATE_TEST_SUITE_P(
    Omega, OmegaWithBadLinks,
    ::testing::Values(
        R"j({"communityChat": "", "storePage": "", "desktopStorePage": "", "otherGamePage": ""})j",
        R"j({"communityChat": "http://zentravia.example/chat", "storePage": "http://zentravia.example/store",
            "desktopStorePage": "ftp://zentravia.example/", "otherGamePage": "file:///etc/passwd"})j",
        R"j({"communityChat": "https://", "storePage": "javascript:alert(1)",
            "desktopStorePage": "https://zentravia.example/a b", "otherGamePage": "https://zentravia.example/\n--x"})j",
        R"j({"communityChat": 7, "storePage": null})j", "not json at all"));

}  // namespace
