#pragma once
#include <string>

namespace game {

// One page of the player's notepad. Its file is named after its id, which is
// what tells two pages apart: the title is only what its tab says.
struct NoteData {
  std::string title;
  std::string content;
  int id = 0;

  // How much of the text the tab shows.
  static constexpr int titleLength = 10;

  // The tab's label: the first characters of the text, or the id while the text
  // says nothing.
  void GenerateTitle();
  // Only blanks: spaces, tabs and line breaks, typed or written out as \t \n \r.
  bool IsEmpty() const;
  static NoteData GetEmpty(int id);
  std::string ToString() const;
};

// Lengths and cuts of a player's text go by characters, not bytes: a Cyrillic
// letter counts once, and no cut ever falls inside one.
int CharacterCount(const std::string& text);
std::string FirstCharacters(const std::string& text, int count);

}  // namespace game
