#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace game {

// What a headless run prints: one line per new day and a summary at the end.
struct DayReport {
  static nlohmann::ordered_json Day();
  static nlohmann::ordered_json Summary(unsigned long long seed);
  // The name of the ending the reign reached, "finished" or "running".
  static std::string Ending();
  // Whether the reign's end is on screen, asked every frame of a headless run.
  static bool IsOver();
};

}  // namespace game
