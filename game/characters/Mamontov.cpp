/*
 * Puts money matters before the player and carries out the answers. Offers are built once at the
 * start; those in the random list carry probabilities and conditions, the others are queued by
 * number. An answer comes back to React, which changes the reign, its economy or its society and
 * may queue a follow-up question. Beside this a routine watches the budget: the first time it is
 * found below zero the reign goes bankrupt, and later finds bring a final offer whose answer ends
 * the level.
 */
#include "game/characters/Mamontov.h"

#include "game/characters/Dealings.h"
#include "game/characters/OffersController.h"
#include "game/core/Extensions.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/chronicle/ReportController.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/platform/GameServices.h"
#include "game/state/Currency.h"
#include "game/state/Economy.h"
#include "game/state/Reich.h"
#include "game/state/Society.h"
#include "game/ui/EndingsLevelUI.h"
#include "game/ui/LevelUI.h"

namespace game {

using namespace dealings;

// The base start and the budget watch run beside this routine. The offers are marked as built only
// after BuildOffers has filled both lists.
engine::Routine Mamontov::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  StartRoutine(WealthCheck(15));
  co_await engine::WaitForSecondsRealtime{0.1};
  BuildOffers();
  MarkOffersBuilt();
}

// The smaller the population, the likelier a yes. With 25 people the first roll, from 30 up,
// always suffices; with 65 it never does, and the second roll must reach 65 while the third gives
// 1; above 70 the answer is no. Each call rolls anew.
bool Mamontov::CanOfferToImportMigrants() {
  const int population = Player().society->Population();
  if (Roll(30, 60) >= population) return true;
  return Roll(60, 70) >= population && Roll(0, 3) == 1;
}

// The conditions run later, against the state of that moment, but GetRandomString runs here, so
// the wording it returns stays with the offer until the lists are built again.
void Mamontov::BuildOffers() {
  using R = MamontovReactions;
  // This lambda hides the member id, which is why the character's own number is read through this
  // below.
  auto id = [](R r) { return static_cast<int>(r); };
  const int me = this->id;
  offers = {
      Offer::Random(0.35f, [this] { return !saidAboutBank && Day() > 6; }, Tools::GetRandomString("buildBank", 2),
                    id(R::BuildBank), me, std::vector<int>{2}, &GetBankPrice),
      Offer::Random(0.15f, [] { return Player().isBankBuilt && !Player().isStockExchangeBuilt && Day() > 11; },
                    "buildStockExchange", id(R::BuildStockExchange), me, std::vector<int>{3}, &GetStockExchangePrice),
      Offer::Random(0.25f, &CanOfferToImportMigrants, Tools::GetRandomString("importMigrants", 2), id(R::ImportMigrants),
                    me, std::vector<int>{0}),
      Offer::Random(0.04f, [] { return !Player().isProstitutionLegal; }, "legaliseProstitution",
                    id(R::LegaliseProstitution), me, std::vector<int>{3}),
      Offer::Random(0.11f, [] { return Player().economy->Budget() < 26 || Roll(0, 2) == 0; }, "raiseIncomeTax",
                    id(R::RaiseIncomeTax), me),
      Offer::Random(0.07f, [] { return Player().economy->incomeTax >= 0.17f; }, "lowerIncomeTax", id(R::LowerIncomeTax),
                    me),
      Offer::Random(0.07f, [this] { return !saidAboutPensions && Player().isBankBuilt && Day() > 8; },
                    "establishPensionFund", id(R::EstablishPensionFund), me),
      Offer::Random(0.05f, [] { return Player().economy->hikikomoriTax == 0; }, "reportImplementHikiTax",
                    id(R::ReportImplementHikiTax), me),
  };
  auto rescue = Offer::Numbered("preventBunkrupcyAds", id(R::PreventBunkrupcyAds), me);
  rescue->urgent = true;  // an empty treasury does not wait behind the bank's brochure
  // These keep the default probability of 0. They are put by number, as WealthCheck does with
  // NoBudget and React with ChooseFundType.
  offersCalledOutside = {
      Offer::Numbered("noBudget", id(R::NoBudget), me),
      Offer::Numbered("startEstablishPensionFund", id(R::StartEstablishPensionFund), me),
      Offer::Numbered("chooseFundType", id(R::ChooseFundType), me),
      Offer::Numbered("preventBunkrupcy", id(R::PreventBunkrupcy), me),
      rescue,
      Offer::Numbered("implementHikiTax", id(R::ImplementHikiTax), me),
      Offer::Numbered("lowEnergy", id(R::LowEnergy), me),
  };
}

engine::Routine Mamontov::WealthCheck(double wait) {
  for (;;) {
    co_await engine::WaitForSeconds{wait};
    // A budget of exactly 0 still counts as solvent. The reign's existence is tested first because
    // Player() is used right after it.
    if (!Reich::instance() || Player().economy->Budget() >= 0) continue;
    if (timesBunkrupted == 0) {
      // Counted before the call, so the next round below zero goes on to the verdict. The continue
      // leaves one more full wait for the budget to recover.
      timesBunkrupted = 1;
      Player().GoBankrupt();
      continue;
    }
    // No verdict while the rescue still waits for the player's answer.
    if (OffersController::Instance()->Holds(id, static_cast<int>(MamontovReactions::PreventBunkrupcyAds))) continue;
    // The ending is unlocked only if the final offer was really put. On false nothing is marked,
    // and the next round below zero tries again.
    if (StartFinalOfferByNumber(static_cast<int>(MamontovReactions::NoBudget))) UnlockPoorEconomy();
  }
}

// A NoBudget verdict comes here twice, from WealthCheck when it is put and from Bankruptcy when it
// is answered; the flag makes the second call do nothing.
void Mamontov::UnlockPoorEconomy() {
  if (poorEconomyUnlocked_) return;
  poorEconomyUnlocked_ = true;
  if (auto* endings = EndingsLevelUI::instance()) endings->UnlockEnding(EndingType::PoorEconomy);
  GameServices::ReportAchievement("achievement_pooreconomy");
}

// After a refused rescue no verdict has been put, so the ending is unlocked here, before the level
// finishes.
void Mamontov::Bankruptcy() {
  UnlockPoorEconomy();
  LevelController::Instance()->Finish();
}

void Mamontov::React(int requestID, bool isAllowed) {
  using R = MamontovReactions;
  Reich& reich = Player();
  Economy& economy = *reich.economy;
  switch (static_cast<R>(requestID)) {
    // The verdict leaves no choice: either answer ends the level.
    case R::NoBudget: Bankruptcy(); break;
    case R::StartEstablishPensionFund:
      if (isAllowed)
        StartOfferByNumber(static_cast<int>(R::ChooseFundType));
      else
        Board("voluntaryFunds");
      break;
    case R::ChooseFundType:
      // Both answers create a fund; they only choose its type.
      reich.CreatePensionFund(isAllowed ? PensionSystemType::SocialInsurance : PensionSystemType::SocialAssistance);
      break;
    case R::BuildBank:
      // Set on a refusal too, which makes the offer's condition false, so the bank is proposed
      // once.
      saidAboutBank = true;
      if (isAllowed) reich.BuildBank(GetBankPrice());
      break;
    case R::LegaliseProstitution:
      if (isAllowed) reich.LegaliseProstitution();
      break;
    case R::BuildStockExchange:
      if (isAllowed) reich.BuildStockExchange(GetStockExchangePrice());
      break;
    case R::LowEnergy: break;
    case R::RaiseIncomeTax:
      if (isAllowed) economy.incomeTax = Economy::StepByPercents(economy.incomeTax, 1);
      break;
    case R::LowerIncomeTax:
      if (isAllowed) economy.incomeTax = Economy::StepByPercents(economy.incomeTax, -1);
      break;
    case R::EstablishPensionFund:
      // The ruler who agrees to study pensions is handed the book open at them.
      if (isAllowed)
        if (auto* ui = LevelUI::instance()) ui->ShowZentraviapedia("pension");
      // Only the book depends on a yes. The flag and the follow-up question come with either
      // answer.
      saidAboutPensions = true;
      StartOfferByNumber(static_cast<int>(R::StartEstablishPensionFund));
      break;
    case R::PreventBunkrupcy:
      if (isAllowed)
        economy.StartEmission();
      else
        Bankruptcy();
      break;
    case R::PreventBunkrupcyAds:
      if (!isAllowed) {
        Bankruptcy();
      } else if (auto* adverts = engine::Runtime::Current().platform.adverts) {
        // The rescue is paid for by watching an advert to the end.
        adverts->ShowRewarded([](bool rewarded) {
          // The callback may run after the reign has ended, so it looks the reign up again instead
          // of capturing the local economy reference.
          if (rewarded && Reich::instance()) Reich::instance()->economy->StartEmission();
        });
      }
      break;
    case R::ImplementHikiTax:
      if (isAllowed) {
        // A tax above zero also makes the condition of the report offer false. The suicide rate
        // keeps 60 percent of its value: 0.10 becomes 0.06.
        economy.hikikomoriTax = 0.02f;
        reich.society->suicideRate *= 0.6f;
      }
      break;
    case R::ReportImplementHikiTax:
      // Filed before the office is entered, so the report is there to read. A refusal skips only
      // the visit; the report and the later tax question come anyway.
      AddReclusesReport();
      StartRoutine(ReclusesTaxDecision());
      // Accepted, the minister walks the ruler to the office to read it at once.
      if (auto* office = PresidentOffice::Find(); office && isAllowed) office->EnterOffice();
      break;
    case R::ImportMigrants:
      if (isAllowed) StartRoutine(Migrants());
      break;
  }
}

// hikikomoriPercent is printed as it is, while suicideRate is a share and is multiplied by the
// population. Both casts drop the fraction: 0.05 of 50 people is 2.5 and prints as 2.
void Mamontov::AddReclusesReport() {
  const Society& society = *Player().society;
  const std::string text = Localization::GetLocalized("report_hikki_text_0") + " " +
                           std::to_string(static_cast<int>(society.hikikomoriPercent)) + "% " +
                           Localization::GetLocalized("report_hikki_text_1") + " " +
                           std::to_string(static_cast<int>(society.suicideRate * static_cast<float>(society.Population()))) +
                           " " + Localization::GetLocalized("report_hikki_text_2");
  if (auto* reports = ReportController::Instance())
    reports->AddReport(Report(Localization::GetLocalized("report_hikki_title"), text, GetSelfName()));
}

engine::Routine Mamontov::ReclusesTaxDecision() {
  // The tax question follows the report by 40 to 65 seconds.
  co_await engine::WaitForSeconds{40.0 + Roll(0, 25)};
  StartOfferByNumber(static_cast<int>(MamontovReactions::ImplementHikiTax));
}

engine::Routine Mamontov::Migrants() {
  co_await engine::WaitForSeconds{35};
  // Fetched after the wait, so no reference is held across it and the newcomers are added to the
  // population of that moment.
  Society& society = *Player().society;
  int arrived = Roll(3, 5);
  // A rolled 0 brings a larger group: 3 arrivals become 7. The crime rate rises by the same 0.25
  // either way.
  if (Roll(0, 5) == 0) arrived += 4;
  society.SetPopulation(society.Population() + arrived);
  society.SetCrimeRate(society.CrimeRate() + 0.25f);
}

}  // namespace game
