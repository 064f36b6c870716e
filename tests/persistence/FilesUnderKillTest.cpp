#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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
#include "kill_writer/SaveSteps.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

extern char** environ;

using namespace game;
using namespace save_steps;
namespace fs = std::filesystem;

namespace {

// A writer process saves the settings, a note and the paintings over and over,
// each step with other (and often longer) content, and is killed without warning
// at a random moment. What it leaves must be what one of its saves wrote, whole.

constexpr int kKills = 1000;
// A kill comes after up to this many whole saves (three a step), inside the next:
// a random share of the time a save takes, as long as the saves so far took.
constexpr int kSavesBeforeKill = 5;
constexpr auto kFirstGuessOfASave = std::chrono::microseconds(2000);
// A writer that says nothing for this long is taken for stuck.
constexpr int kPatienceMilliseconds = 20000;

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

// The small program that forks a writer for every kill (see kill_writer/), spoken
// to over pipes: first steps in, process ids and ends out, and on a third pipe
// what each writer is doing.
class WriterProgram {
 public:
  explicit WriterProgram(const fs::path& folder) {
    int commands[2], replies[2], progress[2];
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(replies, O_CLOEXEC) != 0 || ::pipe2(progress, O_CLOEXEC) != 0)
      return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, commands[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, replies[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, progress[1], 3);
    const std::string program = ZENTRAVIA_KILL_WRITER, data = folder.string();
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(data.c_str()), nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    for (int end : {commands[0], replies[1], progress[1]}) ::close(end);
    commands_ = ::fdopen(commands[1], "w");
    replies_ = ::fdopen(replies[0], "r");
    progress_ = progress[0];
  }
  ~WriterProgram() {
    if (commands_) std::fclose(commands_);  // its end of input: the program stops
    // Its last words (the id of the writer that found no step) still go into the
    // pipes, so they are closed only once it is gone: a closed pipe would kill it.
    int status = 0;
    if (pid_ > 0 && ::waitpid(pid_, &status, 0) == pid_)
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the writer program ended with " << status;
    if (replies_) std::fclose(replies_);
    if (progress_ >= 0) ::close(progress_);
  }
  WriterProgram(const WriterProgram&) = delete;
  WriterProgram& operator=(const WriterProgram&) = delete;

  // Sets the writer made ready going from `firstStep` on; its process id, or none.
  std::optional<pid_t> Start(int firstStep) {
    if (pid_ <= 0 || !commands_ || !replies_) return std::nullopt;
    long writer = 0;
    if (std::fscanf(replies_, "%ld", &writer) != 1 || writer <= 0) return std::nullopt;
    std::fprintf(commands_, "%d\n", firstStep);
    std::fflush(commands_);
    return static_cast<pid_t>(writer);
  }

  // The next thing the writer says; none when it stays silent or is gone.
  std::optional<char> Hear() {
    pollfd ready{progress_, POLLIN, 0};
    char word = 0;
    if (::poll(&ready, 1, kPatienceMilliseconds) != 1 || ::read(progress_, &word, 1) != 1) return std::nullopt;
    return word;
  }

  // Whether the writer died of its kill (or finished its steps); then what it last
  // said, read from the pipe it left.
  bool Reaped(char& last) {
    char end[16] = {};
    int status = -1;
    if (std::fscanf(replies_, "%15s", end) != 1) return false;
    const std::string how = end;
    if (how == "ended" && std::fscanf(replies_, "%d", &status) != 1) return false;
    pollfd ready{progress_, POLLIN, 0};
    while (::poll(&ready, 1, 0) == 1 && ::read(progress_, &last, 1) == 1) {
    }
    return how == "killed" || (how == "ended" && status == 0);
  }

 private:
  pid_t pid_ = -1;
  FILE* commands_ = nullptr;
  FILE* replies_ = nullptr;
  int progress_ = -1;
};

bool Saving(char word) { return word == kSavingSettings || word == kSavingNote || word == kSavingPaintings; }

struct FilesUnderKill : ::testing::Test {
  FilesUnderKill() {
    t.runtime.persistentDataPath = dir.string();
    t.Empty();
    PaintingsController::Instance();
  }

  // Starts a writer and kills it `share` of a save's time into the save after its
  // `saves` first ones; false when the writer did not die as planned.
  bool WriteAndKill(int firstStep, int saves, double share) {
    const auto writer = writers.Start(firstStep);
    if (!writer) return false;
    std::optional<char> word = writers.Hear();
    bool heard = word == kReady;
    for (int done = 0; heard && done <= saves;) {
      // Each save is timed from its first word to its last, so the kill lands inside
      // one however quick the machine is.
      word = writers.Hear();
      heard = word && Saving(*word);
      if (!heard) break;
      const auto begun = std::chrono::steady_clock::now();
      if (done++ == saves) {
        std::this_thread::sleep_for(std::chrono::duration_cast<std::chrono::microseconds>(saveTime * share));
        break;
      }
      word = writers.Hear();
      heard = word == kSaved;
      saveTime = (saveTime * timedSaves + (std::chrono::steady_clock::now() - begun)) / (timedSaves + 1);
      ++timedSaves;
    }
    ::kill(*writer, SIGKILL);
    char last = word.value_or(0);
    if (!writers.Reaped(last)) return false;
    killedInASave += Saving(last);
    return heard;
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
  fs::path prefsFile = SettingsFile(dir.string());
  testing_support::TestRuntime t;
  WriterProgram writers{dir};
  std::chrono::duration<double, std::micro> saveTime{kFirstGuessOfASave};
  long timedSaves = 0;
  int killedInASave = 0;
  engine::PrefMap settings;
  std::map<int, int> noteSteps;
  bool paintingsWritten = false;
};

TEST_F(FilesUnderKill, EveryFileIsAWholeSaveWhereverTheWriterIsKilled) {
  std::mt19937 draw(20261225);
  std::uniform_int_distribution<int> saves(0, kSavesBeforeKill);
  std::uniform_real_distribution<double> share(0, 1);
  testing_support::LogCapture log;
  int cutWrites = 0;  // kills between a temporary's making and its rename
  for (int round = 0; round < kKills; ++round) {
    const int firstStep = round * kStepsPerWriter;
    const int savesFirst = saves(draw);
    const int temporaries = Leftovers();
    ASSERT_TRUE(WriteAndKill(firstStep, savesFirst, share(draw))) << "writer " << round;
    cutWrites += Leftovers() > temporaries;
    CheckSettings(firstStep, round);
    CheckNotes(round);
    CheckPaintings(round);
    ASSERT_EQ(KeptAside(), std::vector<std::string>{}) << "after kill " << round;
    if (HasFailure()) return;
  }
  // Kills between a write and its rename leave temporaries, which no loader took for a file.
  RecordProperty("killed_in_a_save", killedInASave);
  RecordProperty("cut_writes", cutWrites);
  RecordProperty("leftover_temporaries", Leftovers());
  std::printf("%d of %d kills fell inside a save, %d of them cut a file being written\n", killedInASave, kKills,
              cutWrites);
  // Kills that only ever fell between saves, or never mid-file, would prove nothing.
  EXPECT_GE(killedInASave, kKills / 2);
  EXPECT_GE(cutWrites, kKills / 100);
  EXPECT_TRUE(paintingsWritten);
  EXPECT_EQ(noteSteps.size(), static_cast<size_t>(kNotes));
  for (const std::string& line : log.lines) EXPECT_EQ(line.find("could not be read"), std::string::npos) << line;
}

}  // namespace
