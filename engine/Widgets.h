#pragma once
#include <string>

namespace engine {

// Interface state the game keeps and the program draws.

struct Panel {
  bool shown = false;
  void Show() { shown = true; }
  void Hide() { shown = false; }
};

struct Label {
  std::string text;
  int visibleCharacters = -1;  // -1: all of it
  // The part of the text that is visible, counted in characters (not bytes).
  std::string Visible() const;
  int CharacterCount() const;
};

}  // namespace engine
