// The writers of the files-under-kill test. Started once, it forks one writer
// after another. Each makes ready (reads the settings as the game does at its
// start), then reads its first step on its standard input and saves the
// settings, a note and the paintings through the game's own code, step after
// step, until the test kills it; so the next one makes ready while the test
// looks at what the last one left. A copy of this small program is made in a
// moment, where a copy of the whole test program would first copy all its memory.
//   zentravia_kill_writer DATA_FOLDER
// It prints each writer's process id and, once that writer is gone, "killed" or
// how it ended; it stops when its input ends. A writer says what it is doing on
// descriptor 3 (see save_steps::kReady…).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Runtime.h"
#include "game/chronicle/PaintingsController.h"
#include "game/persistence/NotesSaveLoad.h"
#include "game/persistence/SaveLoadData.h"
#include "kill_writer/SaveSteps.h"

namespace {

constexpr int kProgress = 3;

void Say(char word) {
  if (::write(kProgress, &word, 1) != 1) ::_exit(3);
}

// How a writer ends when no first step comes: the program's input is over.
constexpr int kNoMoreWriters = 9;

// A line read straight from the descriptor: what a buffer took in would die with its writer.
bool ReadStep(int& step) {
  std::string line;
  char c = 0;
  while (::read(STDIN_FILENO, &c, 1) == 1 && c != '\n') line += c;
  if (line.empty()) return false;
  step = std::atoi(line.c_str());
  return true;
}

[[noreturn]] void Write(const std::string& folder) {
  engine::Preferences prefs(std::make_unique<engine::JsonFilePreferences>(save_steps::SettingsFile(folder)));
  auto* gallery = game::PaintingsController::Instance();
  int firstStep = 0;
  if (!ReadStep(firstStep)) ::_exit(kNoMoreWriters);
  Say(save_steps::kReady);
  for (int k = firstStep; k < firstStep + save_steps::kStepsPerWriter; ++k) {
    Say(save_steps::kSavingSettings);
    prefs.SetString(save_steps::EntryKey(k), save_steps::EntryValue(k));
    Say(save_steps::kSaved);
    Say(save_steps::kSavingNote);
    if (!game::NotesSaveLoad::SaveRequested(save_steps::NoteVersion(k))) ::_exit(2);
    Say(save_steps::kSaved);
    Say(save_steps::kSavingPaintings);
    const game::LevelData version = save_steps::PaintingsVersion(k);
    for (auto& painting : gallery->paintings) painting.isOwned = version.paintings[painting.Id()].isOwned;
    gallery->selectedPainting = version.selectedPainting;
    game::SaveLoadData::SavePaintings();
    Say(save_steps::kSaved);
  }
  // A copy of this process leaves without the checks of the program's own end.
  ::_exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zentravia_kill_writer DATA_FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  engine::RuntimeOptions options;
  options.persistentDataPath = folder;
  options.assetsRoot = folder;  // no templates: nothing saved here reads them
  engine::Runtime runtime(std::move(options));
  for (;;) {
    const pid_t writer = ::fork();
    if (writer == 0) Write(folder);
    std::cout << writer << std::endl;
    if (writer < 0) return 1;
    int status = 0;
    ::waitpid(writer, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kNoMoreWriters) return 0;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      std::cout << "killed" << std::endl;
    else
      std::cout << "ended " << status << std::endl;
  }
}
