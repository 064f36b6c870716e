#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

class Hex;

// The small panel a tapped hex shows for a few seconds: whose region it is, what
// stands on it with that occupant's own account, and its wall. Its buttons pull a
// building of the player's down, or open another state's politics.
class HexInfo : public engine::Component, public Relabelled {
  Z_COMPONENT(HexInfo)
 public:
  engine::Panel hexInfo;
  engine::Label hexInfoText;
  engine::Panel demolishButton;
  engine::Panel buildButton;  // present in the panel, without behaviour
  engine::Panel politicsButton;
  Hex* selectedHex = nullptr;
  engine::RoutineHandle hideRoutine;

  static constexpr double explosionDelay = 0.4;
  static constexpr double closeAfterDemolish = 0.2;

  static HexInfo* instance();

  void ShowHexInfo(Hex* hex, double duration);
  void ShowDescription();
  void Relabel() override {
    if (hexInfo.shown) ShowDescription();
  }
  void ShowButtons();
  bool CanBeDemolished() const;
  engine::Routine HideHexInfo(double deltaTime);
  void HideHexInfo();
  void Demolish();
  engine::Routine ExpoldeDleyed(double deltaTime, engine::Ref<Hex> hex);
  void ShowPoliticsManagement();
  bool CanBuild() const { return false; }

 private:
  void StopPendingHide();
};

}  // namespace game
