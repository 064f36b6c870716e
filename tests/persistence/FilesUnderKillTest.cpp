#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/Preferences.h"
#include "game/chronicle/PaintingsController.h"
#include "game/persistence/NotesSaveLoad.h"
#include "game/persistence/SaveLoadData.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// A writer process saves the settings, a note and the paintings over and over,
// each step with other (and often longer) content, and is killed without warning
// at a random moment. What it leaves must be what one of its saves wrote, whole.

constexpr int kKills = 1000;
// A kill comes after up to this many whole saves (three a step), then up to this
// long into the next: about the time one save of the three takes.
constexpr int kSavesBeforeKill = 5;
constexpr int kMaxDelayMicroseconds = 2000;
// More steps than a writer gets through before its kill; a writer that somehow
// finishes them stops on its own.
constexpr int kStepsPerWriter = 100000;
constexpr int kEntries = 24;  // settings keys the steps take turns to rewrite
constexpr int kNotes = 3;     // notes the steps take turns to rewrite
constexpr int kPaintingVersions = 64;

// How many words step k writes, below `limit`, spread over the steps.
int Words(int k, long long spread, int limit) { return static_cast<int>(k * spread % limit); }

std::string Repeat(const std::string& word, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += word;
  return text;
}

// Step k of a writer: one settings entry, one note and the whole gallery.
std::string EntryKey(int k) { return "entry_" + std::to_string(k % kEntries); }
std::string EntryValue(int k) { return "step " + std::to_string(k) + " " + Repeat("казна ", Words(k, 7919, 400)); }

NoteData NoteVersion(int k) {
  NoteData note{"", "Note " + std::to_string(k) + ": " + Repeat("мысль ", Words(k, 104729, 300)), k % kNotes};
  note.GenerateTitle();
  return note;
}

LevelData PaintingsVersion(int k) {
  const int version = k % kPaintingVersions;
  LevelData data;
  data.selectedPainting = PaintingsController::kNoPainting;
  for (int id = 0; id < 5; ++id) {
    const bool owned = (version >> id) & 1;
    data.paintings.push_back({owned, id});
    if (owned && (version >> 5) && data.selectedPainting == PaintingsController::kNoPainting)
      data.selectedPainting = id;
  }
  return data;
}

// The step a text written by step k names, when it names one.
std::optional<int> StepOf(const std::string& text, const std::string& lead) {
  if (text.rfind(lead, 0) != 0) return std::nullopt;
  try {
    return std::stoi(text.substr(lead.size()));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool SameGallery(const LevelData& a, const LevelData& b) {
  const auto same = [](const PaintingData& x, const PaintingData& y) { return x.isOwned == y.isOwned && x.id == y.id; };
  return std::equal(a.paintings.begin(), a.paintings.end(), b.paintings.begin(), b.paintings.end(), same) &&
         a.selectedPainting == b.selectedPainting;
}

// In memory when the system has a folder there: what is tested is the kill between
// a write and its rename, and a thousand writers need not wait for a disk.
fs::path Scratch() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct FilesUnderKill : ::testing::Test {
  FilesUnderKill() {
    t.runtime.persistentDataPath = dir.string();
    t.Empty();
    PaintingsController::Instance();
  }

  // The child: saves through the game's own code until it is killed. It says on
  // `progress` when it is ready and after every save, so that the kill falls among
  // the saves, wherever the disk is slow, not in the start of a process.
  [[noreturn]] void Write(int firstStep, int progress) {
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    engine::Preferences prefs(std::make_unique<engine::JsonFilePreferences>(prefsFile.string()));
    auto* gallery = PaintingsController::Instance();
    const auto saved = [progress] {
      if (::write(progress, "s", 1) != 1) ::_exit(3);
    };
    saved();
    for (int k = firstStep; k < firstStep + kStepsPerWriter; ++k) {
      prefs.SetString(EntryKey(k), EntryValue(k));
      saved();
      if (!NotesSaveLoad::SaveRequested(NoteVersion(k))) ::_exit(2);
      saved();
      const LevelData version = PaintingsVersion(k);
      for (auto& painting : gallery->paintings) painting.isOwned = version.paintings[painting.Id()].isOwned;
      gallery->selectedPainting = version.selectedPainting;
      SaveLoadData::SavePaintings();
      saved();
    }
    ::_exit(0);
  }

  // Starts a writer and kills it `delay` after its `saves`-th save (0: once it is
  // ready); false when the writer did not die as planned.
  bool WriteAndKill(int firstStep, int saves, std::chrono::microseconds delay) {
    int progress[2];
    if (::pipe(progress) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(progress[0]);
      Write(firstStep, progress[1]);
    }
    ::close(progress[1]);
    if (child < 0) {
      ::close(progress[0]);
      return false;
    }
    char word = 0;
    bool reached = true;
    for (int n = 0; n <= saves && reached; ++n) reached = ::read(progress[0], &word, 1) == 1;
    if (reached) std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::close(progress[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return reached &&
           ((WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
  }

  // The settings file holds the settings after some step from `firstStep` on, or
  // those the kill before left.
  void CheckSettings(int firstStep, int round) {
    if (!fs::exists(prefsFile)) {
      EXPECT_TRUE(settings.empty()) << "the settings file vanished after kill " << round;
      return;
    }
    const engine::PrefMap loaded = engine::JsonFilePreferences(prefsFile.string()).Load();
    int last = -1;
    for (auto& [key, value] : loaded)
      if (auto* text = std::get_if<std::string>(&value)) last = std::max(last, StepOf(*text, "step ").value_or(-1));
    engine::PrefMap expected = settings;
    for (int k = firstStep; k <= last; ++k) expected[EntryKey(k)] = EntryValue(k);
    ASSERT_EQ(loaded, expected) << "the settings file after kill " << round << " is no version a save wrote";
    settings = loaded;
  }

  // Every note is one its writer saved, never older than the one found before.
  void CheckNotes(int round) {
    const auto loaded = NotesSaveLoad::LoadAll();
    for (const NoteData& note : loaded.notes) {
      const auto step = StepOf(note.content, "Note ");
      ASSERT_TRUE(step) << "note " << note.id << " after kill " << round << " holds " << note.content;
      const NoteData version = NoteVersion(*step);
      EXPECT_EQ(note.id, version.id);
      EXPECT_EQ(note.content, version.content);
      EXPECT_EQ(note.title, version.title);
      EXPECT_GE(*step, noteSteps[note.id]) << "note " << note.id << " went back to an older save";
      noteSteps[note.id] = *step;
    }
    EXPECT_EQ(loaded.notes.size(), noteSteps.size()) << "a note saved before vanished after kill " << round;
  }

  void CheckPaintings(int round) {
    const auto loaded = SaveLoadData::LoadPaintingData();
    if (!loaded) {
      EXPECT_FALSE(paintingsWritten) << "the paintings file did not load after kill " << round;
      return;
    }
    paintingsWritten = true;
    bool known = false;
    for (int k = 0; k < kPaintingVersions && !known; ++k) known = SameGallery(*loaded, PaintingsVersion(k));
    EXPECT_TRUE(known) << "the paintings file after kill " << round << " is no version a save wrote";
  }

  // Files the loaders could not read are moved aside; none may be.
  std::vector<std::string> KeptAside() const {
    std::vector<std::string> aside;
    for (auto& entry : fs::recursive_directory_iterator(dir))
      if (entry.path().filename().string().find(".unreadable") != std::string::npos)
        aside.push_back(entry.path().string());
    return aside;
  }

  int Leftovers() const {
    int count = 0;
    for (auto& entry : fs::recursive_directory_iterator(dir)) count += entry.path().extension() == ".tmp";
    return count;
  }

  testing_support::TempFolder folder{"under-kill", Scratch()};
  fs::path dir = folder.path;
  fs::path prefsFile = dir / "config" / "preferences.json";
  testing_support::TestRuntime t;
  engine::PrefMap settings;
  std::map<int, int> noteSteps;
  bool paintingsWritten = false;
};

TEST_F(FilesUnderKill, EveryFileIsAWholeSaveWhereverTheWriterIsKilled) {
  std::mt19937 draw(20261225);
  std::uniform_int_distribution<int> saves(0, kSavesBeforeKill);
  std::uniform_int_distribution<int> delay(0, kMaxDelayMicroseconds);
  testing_support::LogCapture log;
  for (int round = 0; round < kKills; ++round) {
    const int firstStep = round * kStepsPerWriter;
    const int savesFirst = saves(draw);
    ASSERT_TRUE(WriteAndKill(firstStep, savesFirst, std::chrono::microseconds(delay(draw)))) << "writer " << round;
    CheckSettings(firstStep, round);
    CheckNotes(round);
    CheckPaintings(round);
    ASSERT_EQ(KeptAside(), std::vector<std::string>{}) << "after kill " << round;
    if (HasFailure()) return;
  }
  // Kills between a write and its rename leave temporaries, which no loader took for a file.
  RecordProperty("leftover_temporaries", Leftovers());
  EXPECT_TRUE(paintingsWritten);
  EXPECT_EQ(noteSteps.size(), static_cast<size_t>(kNotes));
  for (const std::string& line : log.lines) EXPECT_EQ(line.find("could not be read"), std::string::npos) << line;
}

}  // namespace
