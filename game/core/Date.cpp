/*
 * Runs the level's days. Tick moves the hours and the colour filter, while DayLoop, begun in
 * Start, checks on game time whether the day is over and calls RunNewDay. That ticks the states
 * and handlers and, unless days tick by themselves, stops game time until CloseNewDayMenu restores
 * the saved scale.
 */
#include "game/core/Date.h"

#include "engine/Display.h"
#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/buildings/House.h"
#include "game/core/LevelController.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/ui/NewDayMenu.h"

namespace game {

void Date::Awake() {
  AutoCleanupSingleton::Awake();
  SetDay(day);
}

void Date::Start() {
  StartRoutine(DayLoop());
}

void Date::SetDay(int value) {
  day = value;
  Relabel();
}

void Date::Relabel() { dayText.text = Localization::GetLocalized("date_day") + " " + std::to_string(day); }

void Date::SetFilter(engine::Color color) {
  if (auto* volume = engine::Runtime::Current().FindObjectOfType<engine::PostProcessVolume>()) volume->colorFilter = color;
}

void Date::Tick() {
  // From 0, four ticks give 6, 12, 18 and 24; a further one before the day turns gives 30 and
  // leaves the colour as it is.
  hours += 6;
  switch (hours) {
    case 0: SetFilter(morningColor); break;
    case 6:
    case 12: SetFilter(dayColor); break;
    case 18: SetFilter(eveningColor); break;
    case 24: SetFilter(nightColor); break;
    default: break;
  }
}

engine::Routine Date::DayLoop() {
  for (;;) {
    co_await engine::WaitForSeconds{dayDurationRealtimeMinimum};
    if (hours > 23) RunNewDay();
  }
}

void Date::RunNewDay() {
  auto& runtime = engine::Runtime::Current();
  for (House* house : runtime.FindObjectsOfType<House>()) house->GenerateWasteForDay();
  // Saved before the pause below, so that closing the menu brings back the speed the player had.
  normalTimeScale = runtime.time.timeScale;
  SetDay(day + 1);
  hours = 0;
  for (AState* state : AState::DayTickOrder()) state->DayTick();
  // Loops over a copy, so a handler may add to or clear OnDayTicked without upsetting the loop.
  for (auto& handler : std::vector(OnDayTicked)) handler();
  if (!autoDayTick) runtime.time.timeScale = 0;
  auto* level = LevelController::Instance();
  if (level && level->doAutoReact) StartRoutine(AutoClose(runtime.random.Range(5, 8)));
}

void Date::StartAutoDayTick(double dayLenth) {
  autoDayTick = true;
  StartRoutine(AutoDayTick(dayLenth));
}

engine::Routine Date::AutoDayTick(double dayLenth) {
  co_await engine::WaitForSeconds{dayLenth};
  RunNewDay();
  // Each run starts the next one, so the automatic days go on.
  StartRoutine(AutoDayTick(dayLenth));
}

engine::Routine Date::AutoClose(int seconds) {
  // Real time, since game time may stand at 0 here and a wait on it would not end.
  co_await engine::WaitForSecondsRealtime{static_cast<double>(seconds)};
  CloseNewDayMenu();
}

void Date::ok() { CloseNewDayMenu(); }

void Date::CloseNewDayMenu() {
  engine::Runtime::Current().time.timeScale = normalTimeScale;
  if (auto* menu = NewDayMenu::instance()) menu->newDayMenu.Hide();
  PlaySound(SoundType::Click);
}

std::string Date::GetDate() const {
  const auto* device = engine::Runtime::Current().platform.device;
  const engine::CalendarDate today = device ? device->Today() : engine::CalendarDate{};
  int d = today.day + day;
  int m = today.month;
  if (d >= 30) {
    m += 1;
    d -= 30;
  }
  return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(today.year);
}

}  // namespace game
