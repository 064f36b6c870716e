/*
 * Models an epidemic that announces itself when constructed and then advances by one daily call.
 * That call first adds new cases in proportion to the current ones, then removes a share of the
 * enlarged number as deaths and returns it for the caller to count.
 */
#include "game/state/Epidemy.h"

#include "engine/Runtime.h"
#include "game/core/Extensions.h"
#include "game/persistence/Localization.h"
#include "game/ui/LevelUI.h"

namespace game {

Epidemy::Epidemy(const std::string& name, float mortality_, int casesNumber_, float spreadSpeed_)
    : mortality(mortality_),
      casesNumber(casesNumber_),
      spreadSpeed(spreadSpeed_),
      nameKey(name),
      selfName(Localization::GetLocalized("epidemy_" + name)) {
  // The callback holds its own copy of the name and not the object, so it stays valid if the
  // record is moved or removed.
  if (auto* ui = LevelUI::instance())
    ui->ShowInformationBoard([name] {
      return Localization::GetLocalized("information_epidemyStarted_0") + " \"" +
             Localization::GetLocalized("epidemy_" + name) + "\" " +
             Localization::GetLocalized("information_epidemyStarted_1");
    });
}

void Epidemy::Rename() { selfName = Localization::GetLocalized("epidemy_" + nameKey); }

int Epidemy::NewCases(float spreadSpeed, int casesNumber, float u) {
  return Extensions::RoundToEven(spreadSpeed * static_cast<float>(casesNumber) * u);
}

int Epidemy::Deaths(float mortality, int casesNumber, float u) {
  return Extensions::RoundToEven(mortality * static_cast<float>(casesNumber) * u);
}

void Epidemy::CalculateNewCasesInNewDay() {
  casesNumber += NewCases(spreadSpeed, casesNumber, engine::Runtime::Current().random.Range(0.6f, 1.2f));
}

int Epidemy::GetDeathsInNewDay() {
  // Growth must come first, since deaths are taken from the new total. With 2 cases, spread 0.3,
  // mortality 0.25 and both draws at 1, one case is added, one person dies and 2 cases remain.
  CalculateNewCasesInNewDay();
  const int deaths = Deaths(mortality, casesNumber, engine::Runtime::Current().random.Range(0.8f, 1.2f));
  casesNumber -= deaths;
  return deaths;
}

}  // namespace game
