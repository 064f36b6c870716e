#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Math.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

// The level's clock. Each answered offer moves the hour on by 6; a loop on game
// time starts a new day once the hours have passed 23, ticks the states and
// pauses the game while the player reads the new-day report.
class Date : public engine::AutoCleanupSingleton<Date>, public Relabelled {
  Z_COMPONENT(Date)
 public:
  int hours = 0;
  engine::Label dayText;
  engine::Color morningColor = engine::Color::FromHex(0xFFE9D2);
  engine::Color dayColor = engine::Color::FromHex(0xFFFFFF);
  engine::Color eveningColor = engine::Color::FromHex(0xF2C9A8);
  engine::Color nightColor = engine::Color::FromHex(0x9FA8D8);
  double normalTimeScale = 1;
  double dayDurationRealtimeMinimum = 11;
  std::vector<std::function<void()>> OnDayTicked;
  bool autoDayTick = false;

  int Day() const { return day; }
  void SetDay(int value);

  void Tick();
  void RunNewDay();
  void StartAutoDayTick(double dayLenth);
  void ok();
  std::string GetDate() const;
  void Relabel() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine DayLoop();
  engine::Routine AutoDayTick(double dayLenth);
  engine::Routine AutoClose(int seconds);
  void CloseNewDayMenu();
  void SetFilter(engine::Color color);
  int day = 1;
};

}  // namespace game
