/*
 * Keeps two separate lists, the deeds of states and the lines of the log, and renders either as
 * text grouped by day. Deeds are dropped until canLogActions is set, while log lines are taken at
 * any time.
 */
#include "game/chronicle/Diary.h"

#include <chrono>
#include <ctime>

#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/state/NeutralTerritory.h"
#include "game/state/Reich.h"

namespace game {

int Diary::CurrentDay() { return AState::Today(); }

void Diary::LogNewAction(const std::string& description, AState* state) {
  if (!canLogActions) return;
  ActionDiaryRecording record;
  record.day = CurrentDay();
  record.log = description;
  record.state = state;
  recordings.push_back(std::move(record));
}

void Diary::Log(const std::string& description) {
  LogDiaryRecording record;
  record.day = CurrentDay();
  record.log = description;
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  // The time takes eight characters and a terminator, so it fits.
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%H:%M:%S", &local);
  record.time = buffer;
  logs.push_back(std::move(record));
}

std::string Diary::Get(DiaryMode renderMode) const {
  std::string text;
  int lastDay = 0;
  auto header = [&](int day) {
    // Records are appended in order of time, so a header is due only when the day grows: days 3,
    // 3, 5 give two headers. Day 0 gets none, since lastDay starts there.
    if (day <= lastDay) return;
    text += Localization::GetLocalized("date_day") + " " + std::to_string(day) + ":\n";
    lastDay = day;
  };
  auto isNeutral = [](const AState* state) { return dynamic_cast<const NeutralTerritory*>(state) != nullptr; };
  switch (renderMode) {
    case DiaryMode::Global:
    case DiaryMode::Local:
      for (const auto& record : recordings) {
        // A record without a state fails both casts and is left out here; the global view prints
        // it without a name.
        if (renderMode == DiaryMode::Local && !dynamic_cast<const Reich*>(record.state) && !isNeutral(record.state))
          continue;
        header(record.day);
        if (record.state && !isNeutral(record.state)) text += record.state->GetSelfName() + ": ";
        text += record.log + "\n";
      }
      break;
    case DiaryMode::Log:
      for (const auto& record : logs) {
        header(record.day);
        text += record.time + ": " + record.log + "\n";
      }
      break;
  }
  return text;
}

}  // namespace game
