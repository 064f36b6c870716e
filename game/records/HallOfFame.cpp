/*
 * Each read or write of the hall goes through LoadForWriting, which turns the file's JSON into a
 * Book through Parse and decides what happens to a file that won't parse. Load gives the screens a
 * copy without future days, while RecordReign changes the Book, ranks it with Order and writes the
 * whole file back through Text. The number of the reign being played lives in the static
 * thisReign_ between calls, so ForgetReign must run before a new reign is recorded, or it would
 * update the previous one.
 */
#include "game/records/HallOfFame.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "game/persistence/DateCode.h"
#include "game/persistence/SaveLoadData.h"
#include "game/records/StoredDay.h"

namespace game {

namespace {

bool IsInteger(const nlohmann::json& record, const char* member) {
  return record.contains(member) && record.at(member).is_number_integer();
}
bool IsText(const nlohmann::json& record, const char* member) {
  return record.contains(member) && record.at(member).is_string();
}

std::string DayOfReign(int64_t reign) { return "The hall of fame's day of reign " + std::to_string(reign); }

// A day that cannot be read leaves the reign undated rather than lose it.
std::optional<engine::CalendarDate> EndedOn(const nlohmann::json& record, int64_t reign) {
  // A missing date is normal and passes silently; a date that is present but is not text goes on
  // to Decode as an empty string.
  if (!record.contains("date")) return std::nullopt;
  const auto& stored = record["date"];
  // Only a text is a kept day: a bare number is no code the game wrote.
  return StoredDay::Decode(stored.is_string() ? stored.get<std::string>() : std::string(), DayOfReign(reign),
                           "the reign is kept undated");
}

// Strict on every member but the date: one that is missing, of the wrong type or out of range
// voids the entry, and with it the whole Book in Parse.
std::optional<HallEntry> ParseEntry(const nlohmann::json& record) {
  if (!record.is_object() || !IsInteger(record, "reign") || !IsInteger(record, "days") || !IsText(record, "end") ||
      !IsText(record, "ruler"))
    return std::nullopt;
  const auto days = record["days"].get<int64_t>();
  // Checked while still 64 bits wide, because 3000000000 would not survive the cast to int below.
  if (days < 0 || days > INT32_MAX) return std::nullopt;
  const auto reign = record["reign"].get<int64_t>();
  return HallEntry{reign, static_cast<int>(days), record["end"].get<std::string>(), EndedOn(record, reign),
                   record["ruler"].get<std::string>()};
}

}  // namespace

std::string HallOfFame::Path() { return SaveLoadData::GetDirectory(kFileName); }

void HallOfFame::Order(std::vector<HallEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const HallEntry& a, const HallEntry& b) {
    if (a.days != b.days) return a.days > b.days;
    // Settled before the dates are compared, so that below this line either both days exist or
    // neither does.
    if (a.date.has_value() != b.date.has_value()) return a.date.has_value();
    if (a.date) {
      const int64_t dayA = DateCode::DayNumber(*a.date), dayB = DateCode::DayNumber(*b.date);
      if (dayA != dayB) return dayA < dayB;
    }
    // The reign number makes the order definite when length and day both tie, or when both are
    // undated.
    return a.reign < b.reign;
  });
  if (entries.size() > kMostEntries) entries.resize(kMostEntries);
}

std::optional<HallOfFame::Book> HallOfFame::Parse(const std::string& text) {
  // With exceptions off, malformed text gives a discarded value, which fails the is_object test
  // below.
  const auto doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object() || !IsInteger(doc, "reigns") || !doc.contains("entries") || !doc["entries"].is_array())
    return std::nullopt;
  Book book;
  // The stored count is only a lower bound: with 3 here and an entry numbered 7, the loop raises
  // it to 7 and the next reign becomes 8.
  book.reigns = doc["reigns"].get<int64_t>();
  for (const auto& record : doc["entries"]) {
    auto entry = ParseEntry(record);
    if (!entry) return std::nullopt;
    // A number past the count would be given again to the next reign.
    book.reigns = std::max(book.reigns, entry->reign);
    book.entries.push_back(std::move(*entry));
  }
  // Ranking comes after the loop, so entries cut by the limit have still raised the count.
  Order(book.entries);
  return book;
}

std::string HallOfFame::Text(const Book& book) {
  nlohmann::json doc{{"reigns", book.reigns}, {"entries", nlohmann::json::array()}};
  for (const auto& e : book.entries) {
    nlohmann::json record{{"reign", e.reign}, {"days", e.days}, {"end", e.end}, {"ruler", e.ruler}};
    // An undated reign gets no date member, which EndedOn reads back as undated without a warning.
    if (e.date) record["date"] = DateCode::EncodeDay(*e.date);
    doc["entries"].push_back(std::move(record));
  }
  // The replace handler swaps invalid UTF-8, in a ruler's name for instance, for a replacement
  // character; the default handler would throw and the hall would not be saved.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

std::optional<HallOfFame::Book> HallOfFame::LoadForWriting() {
  const std::string path = Path();
  if (!engine::Files::Exists(path)) return Book{};
  const auto text = engine::Files::Read(path);
  // A failed read and a failed parse are treated alike: either way the file must be out of the way
  // before anything new is written to its path.
  if (auto book = text ? Parse(*text) : std::nullopt) return book;
  const std::string aside = engine::Files::MoveAside(path);
  if (aside.empty()) {
    engine::Log::Error("The hall of fame " + path + " could not be read nor moved aside; it stays as it is");
    return std::nullopt;
  }
  engine::Log::Error("The hall of fame " + path + " could not be read; it was kept as " + aside +
                     " and a fresh hall begins");
  return Book{};
}

// A day still to come is shown as no day, but kept as it is: the clock may be set right again.
HallOfFame::Book HallOfFame::Load() {
  Book book = LoadForWriting().value_or(Book{});
  for (auto& entry : book.entries) entry.date = StoredDay::Past(entry.date, DayOfReign(entry.reign), "it is shown undated");
  // Clearing a day can change the ranking. Of two 90-day reigns, number 5 dated tomorrow stands
  // before undated number 4; once both are undated, 4 comes first.
  Order(book.entries);
  return book;
}

bool HallOfFame::RecordReign(int days, const std::string& end, const std::string& ruler) {
  auto book = LoadForWriting();
  if (!book) {
    engine::Log::Error("The reign of " + std::to_string(days) + " days is not recorded in the hall of fame");
    return false;
  }
  auto& entries = book->entries;
  auto entry = std::find_if(entries.begin(), entries.end(),
                            [](const HallEntry& e) { return thisReign_ && e.reign == *thisReign_; });
  if (entry == entries.end()) {
    // A number already held is used again when its entry is not in the file, because an earlier
    // save failed or the reign ranked below the last place kept.
    if (!thisReign_) thisReign_ = ++book->reigns;
    entries.push_back({*thisReign_, days, end, StoredDay::Today(), ruler});
    // Needed when the number was given earlier but the file's count is behind: holding 8 against a
    // file that says 7, the count must become 8 or the next reign would share it.
    book->reigns = std::max(book->reigns, *thisReign_);
  } else {
    // Told again at the very end: the latest word on the same reign counts.
    entry->days = days;
    // An empty end does not wipe out one already known; the day and the ruler also stay as first
    // recorded.
    if (!end.empty()) entry->end = end;
  }
  Order(entries);
  if (!engine::Files::WriteAtomic(Path(), Text(*book))) {
    engine::Log::Error("The hall of fame could not be saved; the reign of " + std::to_string(days) +
                       " days is not recorded");
    return false;
  }
  engine::Log::Info("Hall of fame: a reign of " + std::to_string(days) + " days recorded");
  return true;
}

}  // namespace game
