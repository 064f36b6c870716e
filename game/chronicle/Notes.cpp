#include "game/chronicle/Notes.h"

#include <algorithm>
#include <climits>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/persistence/NotesSaveLoad.h"

namespace game {

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

void Notes::ShowNotes() {
  notesUI.Show();
  InilializeUI();
  PlaySound(SoundType::Click);
}

void Notes::InilializeUI() {
  if (isInitialized) return;
  isInitialized = true;
  notes.clear();
  NotesSaveLoad::Initialize();
  auto loaded = NotesSaveLoad::LoadAll();
  // Ids of files that could not be read nor moved are taken all the same.
  lastID = std::max(lastID, loaded.highestId);
  for (auto& note : loaded.notes) LoadNote(std::move(note));
  // The notepad always has a page to write on.
  if (notes.empty()) {
    if (lastID == INT_MAX) {
      engine::Log::Error("The notes folder has used up every id; the notepad stays closed");
      notesUI.Hide();
      return;
    }
    LoadNote(NoteData::GetEmpty(lastID + 1));
  }
  ShowNote(notes.front().id);
}

void Notes::LoadNote(NoteData note) {
  // Only what the text box could hold is shown, and the tab is made from the text itself.
  if (CharacterCount(note.content) > maxSymbols) {
    engine::Log::Warning("The note " + std::to_string(note.id) + " is longer than " + std::to_string(maxSymbols) +
                         " characters; the notepad shows its beginning");
    note.content = FirstCharacters(note.content, maxSymbols);
  }
  note.GenerateTitle();
  lastID = std::max(lastID, note.id);
  currentNote = note.id;
  notes.push_back(std::move(note));
}

void Notes::CreateNote() {
  PlaySound(SoundType::Click);
  if (lastID == INT_MAX) {
    engine::Log::Error("No id is left for a new note");
    return;
  }
  SaveNote();
  notes.push_back(NoteData::GetEmpty(++lastID));
  ShowNote(lastID);
}

void Notes::DeleteNote() {
  PlaySound(SoundType::Click);
  if (notes.size() <= 1) return;
  NotesSaveLoad::DeleteNote(currentNote);
  unsaved_.erase(currentNote);
  const int gone = currentNote;
  notes.erase(std::remove_if(notes.begin(), notes.end(), [gone](const NoteData& n) { return n.id == gone; }),
              notes.end());
  ShowNote(notes.front().id);
}

void Notes::HideNotes() {
  SaveNote();
  PlaySound(SoundType::ClickDecline);
  notesUI.Hide();
}

void Notes::SwitchNote(int id) {
  if (!Find(id)) return;
  SaveNote();
  ShowNote(id);
}

void Notes::ShowNote(int id) {
  NoteData* note = Find(id);
  if (!note) return;
  currentNote = id;
  inputField = note->content;
  OnInputChanged();
}

void Notes::OnInputChanged() {
  // The text box never holds more than a note may; a caller that filled it by hand is cut short here.
  if (CharacterCount(inputField) > maxSymbols) inputField = FirstCharacters(inputField, maxSymbols);
  symbolsLeft.text = std::to_string(CharacterCount(inputField)) + "/" + std::to_string(maxSymbols);
}

void Notes::SaveNote() {
  NoteData* note = Current();
  if (!note) return;
  OnInputChanged();
  if (note->content == inputField && !unsaved_.count(note->id)) return;
  note->content = inputField;
  note->GenerateTitle();
  if (NotesSaveLoad::SaveRequested(*note))
    unsaved_.erase(note->id);
  else
    unsaved_.insert(note->id);
}

void Notes::SaveAll() {
  SaveNote();
  for (int id : std::set<int>(unsaved_))
    if (NoteData* note = Find(id); note && NotesSaveLoad::SaveRequested(*note)) unsaved_.erase(id);
}

NoteData* Notes::Current() { return Find(currentNote); }

NoteData* Notes::Find(int id) {
  auto it = std::find_if(notes.begin(), notes.end(), [id](const NoteData& n) { return n.id == id; });
  return it == notes.end() ? nullptr : &*it;
}

size_t Notes::LimitInput(std::string& text, size_t cursor) {
  cursor = std::min(cursor, text.size());
  int excess = CharacterCount(text) - maxSymbols;
  if (excess <= 0) return cursor;
  size_t from = cursor;
  while (excess > 0 && from > 0) {
    do --from;
    while (from > 0 && IsContinuation(text[from]));
    --excess;
  }
  text.erase(from, cursor - from);
  // Nothing typed is left to refuse (a text that came in too long): its end goes.
  if (excess > 0) text = FirstCharacters(text, maxSymbols);
  return from;
}

}  // namespace game
