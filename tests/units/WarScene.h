#pragma once
#include <string>

#include "game/chronicle/Diary.h"
#include "game/core/LevelController.h"
#include "game/units/DamageText.h"
#include "game/units/Solider.h"
#include "game/units/SoliderAI.h"
#include "map/MapTestSupport.h"

namespace war_tests {

// A hand-drawn grid with the states settled and a diary, on the day war is allowed.
struct WarScene : map_tests::GridScene {
  explicit WarScene(uint64_t seed = 3) : GridScene(seed) {}

  void Begin(const std::vector<std::string>& rowsTopDown) {
    Grid(rowsTopDown);
    if (!diary) diary = Make<game::Diary>("Diary");
    Settle();
    date->SetDay(game::LevelController::dayToUnlockWar);
  }

  // A soldier set straight onto a hex, past its first frame.
  game::Solider* Place(game::Hex* hex, const std::string& templateName = "", bool withAI = false) {
    const std::string name = templateName.empty() ? "Solider_" + std::string(hex->state->TypeName()) : templateName;
    engine::GameObject* object = hex->Build(name);
    if (!object) return nullptr;
    if (withAI) object->AddComponent<game::SoliderAI>();
    Run(0.05);
    return object->GetComponent<game::Solider>();
  }

  std::vector<std::string> DamageTexts() {
    std::vector<std::string> texts;
    for (auto* number : t.runtime.FindObjectsOfType<game::DamageText>())
      if (number->text) texts.push_back(number->text->text);
    return texts;
  }

  game::Diary* diary = nullptr;
};

}  // namespace war_tests
