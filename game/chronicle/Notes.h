#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"
#include "game/chronicle/NoteData.h"

namespace game {

// The player's notepad: a few short texts that outlive the reign, one file each.
// Its tabs are the notes, told apart by id. What the player types is kept when
// the edit ends, when another note is taken up, when the notepad closes, when
// the level is left and when the program quits.
class Notes : public engine::AutoCleanupSingleton<Notes> {
  Z_COMPONENT(Notes)
 public:
  static constexpr int maxSymbols = 250;

  int lastID = -1;  // the largest id given so far
  std::vector<NoteData> notes;
  engine::Panel notesUI;
  std::string inputField;     // the text box, as the player has typed it so far
  engine::Label symbolsLeft;  // "17/250"
  int currentNote = -1;       // the id of the note in the text box
  bool isInitialized = false;

  // The notepad's button: opens the notepad, reading the notes the first time.
  void ShowNotes();
  void InilializeUI();
  void CreateNote();
  void DeleteNote();
  void HideNotes();
  void SwitchNote(int id);
  // The text box's text becomes the current note's, which is written if it changed.
  void SaveNote();
  // Every note not yet on disk is written.
  void SaveAll();
  void ShowNote(int id);
  void LoadNote(NoteData note);
  // Called on every change of the text box.
  void OnInputChanged();
  NoteData* Current();

  // What the text box may hold after an edit that left the cursor at byte
  // `cursor`: past the limit, the characters typed last (those before the
  // cursor) are refused. Returns the cursor's new place.
  static size_t LimitInput(std::string& text, size_t cursor);

 protected:
  void OnDestroy() override { SaveAll(); }
  void OnApplicationQuit() override { SaveAll(); }

 private:
  NoteData* Find(int id);
  std::set<int> unsaved_;  // notes whose last write failed
};

}  // namespace game
