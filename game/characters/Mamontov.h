#pragma once
#include "game/characters/Character.h"

namespace game {

enum class MamontovReactions {
  NoBudget,
  StartEstablishPensionFund,
  ChooseFundType,
  BuildBank,
  LegaliseProstitution,
  BuildStockExchange,
  LowEnergy,
  RaiseIncomeTax,
  LowerIncomeTax,
  EstablishPensionFund,
  PreventBunkrupcy,
  PreventBunkrupcyAds,
  ImplementHikiTax,
  ReportImplementHikiTax,
  ImportMigrants,
};

// The minister of finance: banks, pensions, taxes and a watchful eye on the
// treasury. The first empty treasury he can rescue; the second is the end.
class Mamontov : public Character {
  Z_COMPONENT(Mamontov)
 public:
  Mamontov() : Character(CharacterIds::Mamontov, "mamontov") {}

  bool saidAboutPensions = false;
  bool saidAboutBank = false;
  int timesBunkrupted = 0;
  bool canSuggestBancruption = false;

  void React(int requestID, bool isAllowed) override;
  static int GetBankPrice() { return 35; }
  static int GetStockExchangePrice() { return 55; }
  static bool CanOfferToImportMigrants();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  // The ending is announced once, at the verdict or at the answer that brings it.
  void UnlockPoorEconomy();
  void Bankruptcy();
  void AddReclusesReport();
  engine::Routine WealthCheck(double wait);
  engine::Routine ReclusesTaxDecision();
  engine::Routine Migrants();
  bool poorEconomyUnlocked_ = false;
};

}  // namespace game
