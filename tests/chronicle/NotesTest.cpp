#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "game/chronicle/NoteData.h"
#include "game/chronicle/Notes.h"
#include "game/persistence/NotesSaveLoad.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using game::NoteData;
using game::Notes;
using game::NotesSaveLoad;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

std::string Repeat(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// A start of the program over a data folder that outlives it, so a second
// start finds what the first one wrote.
struct NotesFolder : ::testing::Test {
  NotesFolder() { Start(); }
  void Start() {
    t.reset();
    t = std::make_unique<testing_support::TestRuntime>();
    t->runtime.persistentDataPath = folder.path.string();
    t->Empty();
  }
  fs::path Notepad() const { return folder.path / "Notes"; }
  fs::path File(const std::string& name) const { return Notepad() / name; }
  void Put(const std::string& name, const std::string& bytes) {
    fs::create_directories(Notepad());
    std::ofstream(File(name), std::ios::binary) << bytes;
  }
  static std::string Record(int id, const std::string& content) {
    return R"({"class": "NoteData", "title": "t", "content": ")" + content + R"(", "id": )" + std::to_string(id) + "}";
  }
  Notes* Open() {
    Notes* notes = Notes::Instance();
    notes->ShowNotes();
    return notes;
  }
  // Types into the text box and ends the edit, as the player does.
  static void Write(Notes* notes, const std::string& text) {
    notes->inputField = text;
    notes->OnInputChanged();
    notes->SaveNote();
  }
  static std::string Contents(Notes* notes) {
    std::string all;
    for (auto& note : notes->notes) all += std::to_string(note.id) + "=" + note.content + ";";
    return all;
  }

  TempFolder folder{"notes"};
  std::unique_ptr<testing_support::TestRuntime> t;
};

struct TitleCase {
  const char* what;
  std::string content;
  std::string title;
  bool empty = false;
};
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.what; }

struct Title : ::testing::TestWithParam<TitleCase> {};

TEST_P(Title, IsTheFirstTenCharactersOrTheIdOfABlankNote) {
  NoteData note{"", GetParam().content, 42};
  note.GenerateTitle();
  EXPECT_EQ(note.title, GetParam().title);
  EXPECT_EQ(note.IsEmpty(), GetParam().empty);
}

INSTANTIATE_TEST_SUITE_P(
    Notes, Title,
    ::testing::Values(TitleCase{"Spaces", "     ", "42", true},
                      TitleCase{"WrittenOutBlanks", " \\t\\n \\r ", "42", true},
                      TitleCase{"TypedLineBreaks", "\n\r\n\t ", "42", true},
                      TitleCase{"Long", "abcdefghijklmnopqrstuvwxy", "abcdefghij"}, TitleCase{"Short", "tax", "tax"},
                      TitleCase{"Cyrillic", "Приветствую всех", "Приветству"},
                      TitleCase{"FourByteLetters", Repeat("\xF0\x9F\x90\xBB", 12), Repeat("\xF0\x9F\x90\xBB", 10)},
                      TitleCase{"Digits", "2024 plans for the year", "2024 plans"},
                      TitleCase{"WrittenOutLineBreak", "ab\\ncd", "abcd"},
                      TitleCase{"TypedLineBreak", "line\nnext one", "line next "},
                      // Non-blank, yet its first ten characters are all line breaks: the tab still has a label.
                      TitleCase{"LineBreaksFirst", "\\n\\n\\n\\n\\nsecret", "42"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(NoteText, ReadsAsTheLogShowsIt) {
  EXPECT_EQ((NoteData{"tax", "tax the rich", 3}).ToString(), "id: 3 content: tax the rich title: tax ");
  const NoteData empty = NoteData::GetEmpty(7);
  EXPECT_EQ(empty.content, " ");
  EXPECT_EQ(empty.title, "7");
  EXPECT_EQ(empty.id, 7);
}

TEST_F(NotesFolder, AFirstOpeningGivesOneEmptyNoteAndANewNoteIsWrittenOnlyOnceEdited) {
  Notes* notes = Open();
  ASSERT_EQ(notes->notes.size(), 1u);
  EXPECT_EQ(notes->currentNote, 0);
  EXPECT_EQ(notes->inputField, " ");
  EXPECT_EQ(notes->symbolsLeft.text, "1/250");
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Notes);

  notes->CreateNote();
  ASSERT_EQ(notes->notes.size(), 2u);
  EXPECT_EQ(notes->currentNote, 1);
  EXPECT_EQ(notes->lastID, 1);
  EXPECT_FALSE(fs::exists(File("1.sav")));
  Write(notes, "buy a moat");
  EXPECT_TRUE(fs::exists(File("1.sav")));
  EXPECT_EQ(notes->Current()->title, "buy a moat");
  EXPECT_EQ(notes->symbolsLeft.text, "10/250");
}

TEST_F(NotesFolder, TheOnlyNoteCannotBeDeletedAndAnotherTakesItsFileWithIt) {
  Put("0.sav", Record(0, "first"));
  Notes* notes = Open();
  notes->DeleteNote();
  EXPECT_EQ(Contents(notes), "0=first;");
  EXPECT_TRUE(fs::exists(File("0.sav")));

  notes->CreateNote();
  Write(notes, "second");
  notes->SwitchNote(0);
  notes->DeleteNote();
  EXPECT_EQ(Contents(notes), "1=second;");
  EXPECT_EQ(notes->inputField, "second");
  EXPECT_FALSE(fs::exists(File("0.sav")));
  EXPECT_TRUE(fs::exists(File("1.sav")));
}

// The id comes from the file's name: a record that claims another id, or a name
// that spells an id another way, cannot give two notes one id.
TEST_F(NotesFolder, IdsComeFromFileNamesAndANewNoteTakesTheNextAfterTheLargest) {
  Put("0.sav", Record(4, "zero"));
  Put("4.sav", Record(4, "four"));
  const std::string others[] = {"04.sav", "+5.sav", "abc.sav", "99999999999.sav", "6", "7.sav.unreadable"};
  for (const auto& name : others) Put(name, Record(9, name));
  Notes* notes = Open();
  EXPECT_EQ(Contents(notes), "0=zero;4=four;");
  notes->CreateNote();
  EXPECT_EQ(notes->currentNote, 5);
  for (const auto& name : others) EXPECT_EQ(TempFolder::Read(File(name)), Record(9, name)) << name;
}

// A title that reads as a number is only a label: the tab picks its note by id.
TEST_F(NotesFolder, ANoteStartingWithDigitsIsPickedByItsId) {
  Put("0.sav", Record(0, "12345"));
  Put("3.sav", Record(3, "three"));
  Notes* notes = Open();
  EXPECT_EQ(notes->notes[0].title, "12345");
  notes->SwitchNote(3);
  EXPECT_EQ(notes->inputField, "three");
  notes->SwitchNote(0);
  EXPECT_EQ(notes->inputField, "12345");
  notes->SwitchNote(12345);
  EXPECT_EQ(notes->currentNote, 0);
}

// Only note files are read. What a cut-short write left behind, and what was kept
// aside before, stay as they are; an unreadable note is kept aside and the rest load.
TEST_F(NotesFolder, LeftoversAndUnreadableFilesAreKeptAndTheRestLoad) {
  const std::string torn = R"({"class": "NoteData", "title": "half", "con)";
  Put("0.sav", Record(0, "whole"));
  Put("0.sav.Ab12Cd.tmp", torn);
  Put("2.sav", "\x01\x02 not a note");
  Put("3.sav", "");
  Put("5.sav.unreadable", "kept from before");
  Notes* notes = Open();
  EXPECT_EQ(Contents(notes), "0=whole;");
  EXPECT_EQ(TempFolder::Read(File("0.sav.Ab12Cd.tmp")), torn);
  EXPECT_EQ(TempFolder::Read(File("2.sav.unreadable")), "\x01\x02 not a note");
  EXPECT_TRUE(fs::exists(File("3.sav.unreadable")));
  EXPECT_FALSE(fs::exists(File("2.sav")) || fs::exists(File("3.sav")));
  EXPECT_EQ(TempFolder::Read(File("5.sav.unreadable")), "kept from before");
  notes->CreateNote();
  EXPECT_EQ(notes->currentNote, 4) << "no new note takes the name of a file found";

  Start();
  EXPECT_EQ(Contents(Open()), "0=whole;");
  EXPECT_FALSE(fs::exists(File("2.sav.unreadable-2")));
  EXPECT_EQ(TempFolder::Read(File("0.sav.Ab12Cd.tmp")), torn);
}

TEST_F(NotesFolder, AFolderWithNoReadableNoteStillGivesOneEmptyNote) {
  for (const char* garbage : {"", "{}", "[1, 2]", R"({"class": "NoteData", "title": 1, "content": 2, "id": 0})"}) {
    SCOPED_TRACE(garbage);
    fs::remove_all(Notepad());
    Put("0.sav", garbage);
    Start();
    Notes* notes = Open();
    ASSERT_EQ(notes->notes.size(), 1u);
    EXPECT_TRUE(notes->Current()->IsEmpty());
    EXPECT_EQ(notes->currentNote, 1);
    EXPECT_EQ(TempFolder::Read(File("0.sav.unreadable")), garbage);
    notes->DeleteNote();
    EXPECT_EQ(notes->notes.size(), 1u);
  }
}

struct LimitCase {
  const char* what;
  std::string before;  // the text before the edit, and the cursor's character there
  int at;
  std::string typed;
  std::string after;
};
void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.what; }

struct Limit : ::testing::TestWithParam<LimitCase> {};

// Characters, not bytes: 250 Cyrillic letters (500 bytes) fit, the 251st does not.
TEST_P(Limit, RefusesWhatIsTypedPastTwoHundredFiftyCharacters) {
  const LimitCase& c = GetParam();
  const std::string head = game::FirstCharacters(c.before, c.at);
  std::string text = head + c.typed + c.before.substr(head.size());
  const size_t cursor = Notes::LimitInput(text, head.size() + c.typed.size());
  EXPECT_EQ(text, c.after);
  EXPECT_LE(game::CharacterCount(text), Notes::maxSymbols);
  EXPECT_LE(cursor, text.size());
}

INSTANTIATE_TEST_SUITE_P(
    Notes, Limit,
    ::testing::Values(LimitCase{"CyrillicFits", Repeat("Я", 249), 249, "Ж", Repeat("Я", 249) + "Ж"},
                      LimitCase{"CyrillicPastTheLimit", Repeat("Я", 250), 250, "Ж", Repeat("Я", 250)},
                      LimitCase{"TypedInTheMiddle", Repeat("a", 250), 10, "Ж", Repeat("a", 250)},
                      LimitCase{"PastedInTheMiddle", Repeat("a", 245), 5, "ЁЁЁЁЁЁЁ", "aaaaaЁЁЁЁЁ" + Repeat("a", 240)},
                      LimitCase{"FourByteLetters", Repeat("\xF0\x9F\x90\xBB", 249), 249,
                                "\xF0\x9F\x90\xBB\xF0\x9F\x90\xBB", Repeat("\xF0\x9F\x90\xBB", 250)}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(NotesFolder, TwoHundredFiftyCyrillicLettersAreSavedAndCountedAsTwoHundredFifty) {
  Notes* notes = Open();
  Write(notes, Repeat("Щ", 251));
  EXPECT_EQ(notes->symbolsLeft.text, "250/250");
  EXPECT_EQ(notes->Current()->content, Repeat("Щ", 250));
  EXPECT_EQ(notes->Current()->title, Repeat("Щ", 10));
  Start();
  EXPECT_EQ(Open()->Current()->content, Repeat("Щ", 250));
}

// Whatever bytes reach the text box, saving does not throw and the note reads back.
TEST_F(NotesFolder, NoTextMakesASaveThrow) {
  const std::string texts[] = {std::string("nul\0inside", 10), "\xFF\xFE broken", "quote \" and \\ backslash",
                               "\x1b[31m red", "Ж\xD0"};
  for (const auto& text : texts) {
    Notes* notes = Open();
    notes->CreateNote();
    EXPECT_NO_THROW(Write(notes, text));
  }
  Start();
  // The first, empty note was never written; every other one reads back.
  EXPECT_EQ(Open()->notes.size(), std::size(texts));
}

// The write goes to a file of its own, renamed over the old one: the old file is
// never opened for writing, so a program killed at any moment leaves it whole.
TEST_F(NotesFolder, ASaveNeverWritesIntoTheOldFile) {
  Put("0.sav", Record(0, "old"));
  fs::create_hard_link(File("0.sav"), folder.path / "the old file");
  Write(Open(), "new");
  EXPECT_EQ(TempFolder::Read(folder.path / "the old file"), Record(0, "old"));
  Start();
  EXPECT_EQ(Contents(Open()), "0=new;");
}

// A write that could not be finished (here the rename fails: a folder stands in
// the way) leaves nothing half-made, and the note is written at the next save.
TEST_F(NotesFolder, ASaveThatFailsIsTriedAgain) {
  Notes* notes = Open();
  fs::create_directories(File("0.sav") / "in the way");
  EXPECT_NO_THROW(Write(notes, "survives"));
  for (auto& entry : fs::directory_iterator(Notepad())) EXPECT_EQ(entry.path().filename(), "0.sav");
  fs::remove_all(File("0.sav"));
  notes->SaveAll();
  Start();
  EXPECT_EQ(Contents(Open()), "0=survives;");
}

struct Leaving {
  const char* what;
  std::function<void(NotesFolder&)> leave;
};
void PrintTo(const Leaving& c, std::ostream* out) { *out << c.what; }

struct NotesLeft : NotesFolder, ::testing::WithParamInterface<Leaving> {};

// What was typed, even with the edit not ended, is on disk when the notepad
// closes, when the level is left and when the program quits.
TEST_P(NotesLeft, KeepWhatWasTyped) {
  Notes* notes = Open();
  notes->inputField = "Привет, дневник";
  GetParam().leave(*this);
  Start();
  EXPECT_EQ(Contents(Open()), "0=Привет, дневник;");
}

INSTANTIATE_TEST_SUITE_P(Notes, NotesLeft,
                         ::testing::Values(Leaving{"Closed", [](NotesFolder&) { Notes::Instance()->HideNotes(); }},
                                           Leaving{"Escape", [](NotesFolder&) { game::PressEscape(); }},
                                           Leaving{"LevelLeft", [](NotesFolder& f) { f.t->Empty("menu"); }},
                                           Leaving{"Quit", [](NotesFolder& f) { f.t->runtime.Quit(); }}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(NotesFolder, ANotepadNeverOpenedWritesNothing) {
  Notes::Instance();
  t->runtime.Quit();
  t.reset();
  EXPECT_FALSE(fs::exists(Notepad()));
}

TEST_F(NotesFolder, EscapeClosesTheNotepad) {
  Notes* notes = Open();
  game::PressEscape();
  EXPECT_FALSE(notes->notesUI.shown);
  EXPECT_EQ(game::LevelUI::TopScreen(), game::Screen::Map);
}

}  // namespace
