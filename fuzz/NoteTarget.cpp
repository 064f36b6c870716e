#include <string>

#include "fuzz/FuzzTarget.h"
#include "game/chronicle/NoteData.h"
#include "game/chronicle/Notes.h"
#include "game/persistence/NotesSaveLoad.h"

namespace fuzz {

namespace {

// The same bytes as a file name in the notes folder: a name that gives an id is
// the one name of that note.
void FileName(const std::string& name) {
  const auto id = game::NotesSaveLoad::IdOfFile(name);
  if (id) Expect(*id >= 0 && std::to_string(*id) + ".sav" == name, "a note has one file name");
}

}  // namespace

// A note file as the notepad reads it, shown as the notepad shows it, and saved
// again: a note the game writes, it reads back whole.
void Note(std::string_view bytes) {
  QuietLog quiet;
  const std::string text(bytes);
  FileName(text);
  constexpr int kId = 7;
  auto note = game::NotesSaveLoad::ParseNote(text, "Notes/7.sav", kId);
  if (!note) return;
  Expect(note->id == kId, "the file name decides the note's id");
  if (game::CharacterCount(note->content) > game::Notes::maxSymbols)
    note->content = game::FirstCharacters(note->content, game::Notes::maxSymbols);
  Expect(game::CharacterCount(note->content) <= game::Notes::maxSymbols, "the notepad holds what its box may");
  note->GenerateTitle();
  Expect(!note->title.empty(), "every tab has a label");
  Expect(note->title.find_first_of("\n\r\t") == std::string::npos, "a tab's label is one line");
  (void)note->ToString();
  const auto saved = game::NotesSaveLoad::ParseNote(game::NotesSaveLoad::NoteText(*note), "Notes/7.sav", kId);
  Expect(saved.has_value(), "a note the game writes reads back");
  Expect(saved && saved->content == note->content && saved->title == note->title, "a saved note keeps its text");
}

}  // namespace fuzz
