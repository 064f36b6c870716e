#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Preferences.h"
#include "game/chronicle/PaintingsController.h"
#include "game/persistence/SaveLoadData.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// The disk fills up in the middle of a write: no file of the process may grow past
// `bytes` while it lives (the signal that would end the program is ignored, as a
// full disk does not end it either).
struct FullDisk {
  explicit FullDisk(rlim_t bytes) {
    previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limit = previous;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
  }
  rlimit previous{};
  void (*previousHandler)(int) = nullptr;
};

// The file cannot be replaced while it lives: a rename over it fails, as it does
// over a file another program holds or on a folder gone read-only.
struct Unreplaceable {
  explicit Unreplaceable(const fs::path& file) : path(file) { held = SetFlag(true); }
  ~Unreplaceable() {
    if (held) SetFlag(false);
  }
  bool SetFlag(bool on) const {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }
  fs::path path;
  bool held = false;
};

// How a save may be cut short. Each leaves the old file for the next start.
enum class Cut { LeftoverTemporary, DiskFull, RenameRefused };
const Cut kCuts[] = {Cut::LeftoverTemporary, Cut::DiskFull, Cut::RenameRefused};
const char* Name(Cut cut) {
  switch (cut) {
    case Cut::LeftoverTemporary:
      return "a temporary file left by a program killed before its rename";
    case Cut::DiskFull:
      return "a disk that filled up half-way";
    case Cut::RenameRefused:
      return "a rename the system refused";
  }
  return "?";
}

struct InterruptedSave : ::testing::Test {
  testing_support::TempFolder folder{"interrupted"};
  fs::path dir = folder.path;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Cuts `save` short in the given way next to `file`; true when the way could be staged here.
  static bool Interrupt(Cut cut, const fs::path& file, const std::function<void()>& save) {
    switch (cut) {
      case Cut::LeftoverTemporary: {
        // What a kill between the write and the rename leaves: the new text, whole or not, under a temporary name.
        std::ofstream(file.string() + ".Kq81Zp.tmp", std::ios::binary) << "{\"half\": \"writ";
        return true;
      }
      case Cut::DiskFull: {
        FullDisk full(16);
        save();
        return true;
      }
      case Cut::RenameRefused: {
        Unreplaceable held(file);
        if (!held.held) return false;
        save();
        return true;
      }
    }
    return false;
  }
};

TEST_F(InterruptedSave, ThePreferencesFileStaysWholeWhenASaveIsCutShort) {
  const fs::path file = dir / "preferences.json";
  for (Cut cut : kCuts) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
      engine::Preferences prefs(std::make_unique<engine::JsonFilePreferences>(file.string()));
      prefs.SetInt("Language", 30);
      prefs.SetInt("Democrat", 1);
    }
    const std::string before = testing_support::TempFolder::Read(file);
    testing_support::LogCapture log;
    {
      engine::Preferences prefs(std::make_unique<engine::JsonFilePreferences>(file.string()));
      const bool staged = Interrupt(cut, file, [&] { prefs.SetString("lastSeenDate", std::string(4096, '7')); });
      if (!staged) GTEST_SKIP() << "this file system cannot hold a file unreplaceable";
    }
    EXPECT_EQ(testing_support::TempFolder::Read(file), before) << Name(cut);
    if (cut != Cut::LeftoverTemporary) {
      EXPECT_TRUE(log.Contains("Could not write " + file.string())) << Name(cut);
      EXPECT_EQ(Names(), std::vector<std::string>{"preferences.json"}) << Name(cut) << ": a temporary was left";
    }
    engine::Preferences next(std::make_unique<engine::JsonFilePreferences>(file.string()));
    EXPECT_EQ(next.GetInt("Language"), 30) << Name(cut);
    EXPECT_EQ(next.GetInt("Democrat"), 1) << Name(cut);
    EXPECT_FALSE(next.HasKey("half")) << Name(cut) << ": the temporary was read";
    // And the next save goes through.
    next.SetInt("PlayedGames", 4);
    engine::Preferences after(std::make_unique<engine::JsonFilePreferences>(file.string()));
    EXPECT_EQ(after.GetInt("PlayedGames"), 4) << Name(cut);
    EXPECT_EQ(after.GetInt("Language"), 30) << Name(cut);
  }
}

TEST_F(InterruptedSave, ThePaintingsFileStaysWholeWhenASaveIsCutShort) {
  const fs::path file = dir / "Paintings.sav";
  for (Cut cut : kCuts) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing_support::TestRuntime t;
    t.runtime.persistentDataPath = dir.string();
    t.Empty();
    auto* controller = PaintingsController::Instance();
    controller->paintings[2].isOwned = true;
    controller->selectedPainting = 2;
    SaveLoadData::SavePaintings();
    const std::string before = testing_support::TempFolder::Read(file);
    ASSERT_FALSE(before.empty());

    testing_support::LogCapture log;
    controller->paintings[4].isOwned = true;
    if (!Interrupt(cut, file, [] { SaveLoadData::SavePaintings(); }))
      GTEST_SKIP() << "this file system cannot hold a file unreplaceable";
    EXPECT_EQ(testing_support::TempFolder::Read(file), before) << Name(cut);
    if (cut != Cut::LeftoverTemporary) {
      EXPECT_TRUE(log.Contains("Could not write " + SaveLoadData::GetPath("Paintings"))) << Name(cut);
      EXPECT_EQ(Names(), std::vector<std::string>{"Paintings.sav"}) << Name(cut) << ": a temporary was left";
    }

    t.Empty("next level");
    SaveLoadData::LoadPaintings();
    auto* next = PaintingsController::Instance();
    EXPECT_TRUE(next->paintings[2].isOwned) << Name(cut);
    EXPECT_FALSE(next->paintings[4].isOwned) << Name(cut);
    EXPECT_EQ(next->selectedPainting, 2) << Name(cut);
    EXPECT_TRUE(fs::exists(file)) << Name(cut) << ": the old file was taken for unreadable";
  }
}

}  // namespace
