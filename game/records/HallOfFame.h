#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace game {

// One finished reign: how long it lasted and how it ended.
struct HallEntry {
  int64_t reign = 0;  // the reign's own number, so a reign told of twice is kept once
  int days = 0;
  std::string end;  // an ending's name, "Poisoned", "NeighboursWar", or empty when nothing told
  // The day it ended; none when the stored day could not be read (or, as the hall is
  // shown, has not come yet).
  std::optional<engine::CalendarDate> date;
  std::string ruler;
};

// The hall of fame: the longest reigns played on this computer, best first, in a
// file of the player's data folder. A file the game cannot read is kept aside and
// a fresh hall begun; the game never writes over one it could not read.
class HallOfFame {
 public:
  static constexpr size_t kMostEntries = 50;
  static constexpr const char* kFileName = "hall_of_fame.json";

  struct Book {
    int64_t reigns = 0;  // reigns ever recorded, the last number given
    std::vector<HallEntry> entries;
  };

  static std::string Path();
  // The hall to show: as the file keeps it, days still to come shown as none; an empty
  // one when there is no file or it could not be read.
  static Book Load();
  // The reign being played gets its entry, or has it brought up to date when it was
  // recorded before. False when the hall could not be written.
  static bool RecordReign(int days, const std::string& end, const std::string& ruler);
  // A new level is a new reign.
  static void ForgetReign() { thisReign_.reset(); }

  // Most days first; of equal reigns the earlier one, an undated one after the dated.
  // At most kMostEntries stay.
  static void Order(std::vector<HallEntry>& entries);
  static std::optional<Book> Parse(const std::string& text);
  static std::string Text(const Book& book);

 private:
  // Nothing when the file is there but could not be read nor moved out of the way.
  static std::optional<Book> LoadForWriting();
  static inline std::optional<int64_t> thisReign_;
};

}  // namespace game
