#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/chronicle/NoteData.h"

namespace game {

// The notes folder: one file per note, named after the note's id ("7.sav").
// Nothing else in the folder is a note: the leftovers of a write cut short and
// the files kept aside are never read, moved or deleted.
class NotesSaveLoad {
 public:
  struct Loaded {
    std::vector<NoteData> notes;  // by id
    int highestId = -1;           // of every note file found, read or not
  };

  // Makes the folder when it is missing.
  static void Initialize();
  // Every note of the folder. A file that holds no note is moved aside and kept.
  static Loaded LoadAll();
  // The note a file holds, or none.
  static std::optional<NoteData> LoadRequested(const std::string& path, int id);
  // The note a file's text holds; `path` only names the file in the log.
  static std::optional<NoteData> ParseNote(const std::string& text, const std::string& path, int id);
  // The text a note's file holds.
  static std::string NoteText(const NoteData& note);
  // Writes the whole note so that a program killed at any moment leaves either
  // the old file or the new one.
  static bool SaveRequested(const NoteData& note);
  static void DeleteNote(int id);

  static std::string Folder();
  static std::string PathOf(int id);
  // The id a file name gives: only "<id>.sav" with the id in plain decimal, so
  // no two files can name one note.
  static std::optional<int> IdOfFile(const std::string& fileName);
};

}  // namespace game
