#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

class AState;

// What a diplomatic action does to the state the menu shows.
using PoliticalAction = std::function<void(AState*)>;

// One of the menu's action buttons: its label, its key and what it does.
struct PoliticalActionButton {
  engine::Label title;
  std::string key;
  PoliticalAction politicalAction;

  void Initialize(AState* state, const std::string& key, PoliticalAction action);
  // The click sound, then the action on the shown state.
  void Click(AState* state) const;
};

// Another state seen from the palace: who governs it, whether the border is open,
// whether we are friends or at war, how much power it has to spare, and what
// diplomacy can try on it today.
class PoliticsMenu : public engine::AutoCleanupSingleton<PoliticsMenu>, public Relabelled {
  Z_COMPONENT(PoliticsMenu)
 public:
  static constexpr int concernOpensAfterDay = 6;
  static constexpr double concernCoolDown = 25;
  static constexpr float energyAskedBelow = 3;
  static constexpr int daysBetweenEnergyRequests = 3;

  engine::Panel menu;
  engine::Label baseInfo;
  std::vector<PoliticalActionButton> buttons;  // in the order they are shown
  engine::Ref<AState> state;
  bool canExpressConcern = false;
  bool ableToExpressConcern = false;
  int dayAskedEnergy = 0;

  void Show(AState* shown);
  void Hide();
  std::string GetBaseInfo() const;
  void CreateButtons();
  void ClearButtons() { buttons.clear(); }
  void RedrawButtons();
  // The button of that place is pressed: its action runs and the buttons are
  // built again, so a used action goes at once when its condition no longer holds.
  void ClickButton(size_t index);
  // The neighbours the palace keeps relations with, west to east.
  static std::vector<AState*> Neighbours();
  // From the keyboard: the neighbour after the one shown (the first when none is).
  void ShowNext();

  void FinishWar(AState* enemy);
  void ExpressConcern(AState* enemy);
  void AskEnergy(AState* enemy);
  void Relabel() override;

 private:
  engine::Routine ConcernCoolDown();
  void AddButton(const std::string& key, PoliticalAction action);
};

}  // namespace game
