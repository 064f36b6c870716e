/*
 * Works out what a given step saves from its number alone: a settings entry, a note and a set of
 * paintings. With no stored state or chance involved, a separate process can compute the same
 * content for step k and compare.
 */
#include "kill_writer/SaveSteps.h"

#include "game/chronicle/PaintingsController.h"

namespace save_steps {

namespace {

// How many words step k writes, below `limit`, spread over the steps.
int Words(int k, long long spread, int limit) { return static_cast<int>(k * spread % limit); }

std::string Repeat(const std::string& word, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += word;
  return text;
}

}  // namespace

std::string EntryKey(int k) { return "entry_" + std::to_string(k % kEntries); }

// Lengths vary from step to step: step 1 repeats the word 7919 % 100 = 19 times, step 2 does so 38
// times.
std::string EntryValue(int k) { return "step " + std::to_string(k) + " " + Repeat("казна ", Words(k, 7919, 100)); }

game::NoteData NoteVersion(int k) {
  game::NoteData note{"", "Note " + std::to_string(k) + ": " + Repeat("мысль ", Words(k, 104729, 300)), k % kNotes};
  note.GenerateTitle();
  return note;
}

game::LevelData PaintingsVersion(int k) {
  const int version = k % kPaintingVersions;
  game::LevelData data;
  data.selectedPainting = game::PaintingsController::kNoPainting;
  for (int id = 0; id < 5; ++id) {
    // The low five bits say which ids are owned and the higher ones whether one is selected:
    // version 37 (binary 100101) owns 0 and 2 and selects 0, the first owned.
    const bool owned = (version >> id) & 1;
    data.paintings.push_back({owned, id});
    if (owned && (version >> 5) && data.selectedPainting == game::PaintingsController::kNoPainting)
      data.selectedPainting = id;
  }
  return data;
}

std::string SettingsFile(const std::string& dataFolder) { return dataFolder + "/config/preferences.json"; }

}  // namespace save_steps
