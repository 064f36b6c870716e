#pragma once
#include <string>

#include "game/chronicle/NoteData.h"
#include "game/persistence/SaveLoadData.h"

// What each step of a writer saves: the writer program writes these versions and
// the files-under-kill test knows them again, one by one.
namespace save_steps {

// More steps than a writer gets through before its kill; a writer that somehow
// finishes them stops on its own.
constexpr int kStepsPerWriter = 100000;
constexpr int kEntries = 24;  // settings keys the steps take turns to rewrite
constexpr int kNotes = 3;     // notes the steps take turns to rewrite
constexpr int kPaintingVersions = 64;

// What the writer says on its progress pipe: ready once, then the file it begins
// to save and a mark once that save is over.
constexpr char kReady = 'r';
constexpr char kSavingSettings = 'p';
constexpr char kSavingNote = 'n';
constexpr char kSavingPaintings = 'g';
constexpr char kSaved = '.';

// Settings entry, note and gallery of step k, each often longer than the last.
std::string EntryKey(int k);
std::string EntryValue(int k);
game::NoteData NoteVersion(int k);
game::LevelData PaintingsVersion(int k);

// The settings file in a data folder, where the game keeps it.
std::string SettingsFile(const std::string& dataFolder);

}  // namespace save_steps
