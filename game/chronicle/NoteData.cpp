/*
 * Decides what a note's tab says and whether the note says anything at all. Real blanks and those
 * written out with a backslash are both treated as empty, and a note with nothing else is labelled
 * with its id. Counting and cutting are left to engine::Label, so that they go by characters.
 */
#include "game/chronicle/NoteData.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Widgets.h"

namespace game {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Players write line breaks both ways: pressing Enter, and typing a backslash and n.
bool IsWrittenOutBlank(const std::string& text, size_t at) {
  // The length is checked before the next character is read, so a backslash at the very end counts
  // as text.
  return text[at] == '\\' && at + 1 < text.size() &&
         (text[at + 1] == 't' || text[at + 1] == 'n' || text[at + 1] == 'r');
}

// A written-out line break vanishes, while a real one becomes a space.
std::string WithoutWrittenOutLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      ++i;
      continue;
    }
    // A tab's label is one line.
    out += text[i] == '\n' || text[i] == '\r' || text[i] == '\t' ? ' ' : text[i];
  }
  return out;
}

// An empty text passes too. A written-out blank takes two characters, hence the extra step.
bool OnlyBlanks(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsWrittenOutBlank(text, i))
      ++i;
    else if (!IsBlank(text[i]))
      return false;
  }
  return true;
}

}  // namespace

int CharacterCount(const std::string& text) { return engine::Label{text}.CharacterCount(); }

std::string FirstCharacters(const std::string& text, int count) { return engine::Label{text, count}.Visible(); }

bool NoteData::IsEmpty() const { return OnlyBlanks(content); }

void NoteData::GenerateTitle() {
  if (IsEmpty()) {
    engine::Log::Info("GenerateTitle.IsEmpty");
    title = std::to_string(id);
    return;
  }
  // The cut comes before the cleaning, so the label may be shorter than ten: a, b, a written-out
  // break and cdefghij give abcdefgh.
  title = WithoutWrittenOutLineBreaks(FirstCharacters(content, titleLength));
  // Ten characters of line breaks would leave the tab without a label.
  if (std::all_of(title.begin(), title.end(), [](char c) { return c == ' '; })) title = std::to_string(id);
}

// The single space counts as blank, so GenerateTitle would give the same title again.
NoteData NoteData::GetEmpty(int id) { return NoteData{std::to_string(id), " ", id}; }

std::string NoteData::ToString() const {
  return "id: " + std::to_string(id) + " content: " + content + " title: " + title + " ";
}

}  // namespace game
