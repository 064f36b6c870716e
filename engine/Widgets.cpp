/*
 * Counts and cuts label text by its UTF-8 lead bytes, so a cut falls between characters.
 */
#include "engine/Widgets.h"

namespace engine {

namespace {
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }
}

int Label::CharacterCount() const {
  int n = 0;
  for (unsigned char c : text) n += IsContinuation(c) ? 0 : 1;
  return n;
}

std::string Label::Visible() const {
  if (visibleCharacters < 0) return text;
  int seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i]))) {
      // Stopping at the next lead byte keeps continuation bytes: "éa" with 1 shown cuts at byte 2.
      if (seen == visibleCharacters) return text.substr(0, i);
      ++seen;
    }
  }
  return text;
}

}  // namespace engine
