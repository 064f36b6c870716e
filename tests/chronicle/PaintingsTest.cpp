#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/chronicle/PaintingsController.h"
#include "game/persistence/SaveLoadData.h"
#include "game/ui/Keyboard.h"
#include "game/ui/PaintingRecievedMenu.h"
#include "map/MapTestSupport.h"
#include "support/TempFolder.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// The gallery in a small level whose files go to a folder of the test's own.
struct Paintings : map_tests::GridScene {
  void SetUp() override {
    t.runtime.persistentDataPath = folder.path.string();
    Grid({"RRRU", "RRUU"});
    gallery = Make<PaintingsController>("Paintings");
    Settle();
    ui->HideGenderMenu();  // the ruler has answered the first question
  }
  std::vector<PaintingRecievedMenu*> Windows() { return t.runtime.FindObjectsOfType<PaintingRecievedMenu>(); }
  const Painting& Of(PaintingTypes type) const { return gallery->paintings[static_cast<size_t>(type)]; }
  std::optional<LevelData> Saved(const std::string& suffix = "") const {
    const fs::path path = file.string() + suffix;
    if (!fs::exists(path)) return std::nullopt;
    return SaveLoadData::ParsePaintings(testing_support::TempFolder::Read(path));
  }
  static bool OwnedIn(const LevelData& data, PaintingTypes type) {
    for (auto& p : data.paintings)
      if (p.id == static_cast<int>(type)) return p.isOwned;
    return false;
  }

  testing_support::TempFolder folder{"paintings-won"};
  fs::path file = folder.path / "Paintings.sav";
  PaintingsController* gallery = nullptr;
};

const PaintingTypes kAll[] = {PaintingTypes::SaintAnthony, PaintingTypes::Wave, PaintingTypes::BlackRect,
                              PaintingTypes::Piranesi, PaintingTypes::MoscowSamotyoka};

TEST_F(Paintings, AWinIsHungAnnouncedAndWrittenToDiskAtOnce) {
  for (PaintingTypes type : kAll) {
    const Painting& won = Of(type);
    SCOPED_TRACE(won.keyName);
    const size_t before = Windows().size();
    gallery->UnlockPainting(type);
    EXPECT_TRUE(won.isOwned);
    EXPECT_EQ(gallery->selectedPainting, won.Id());
    ASSERT_EQ(gallery->GetSelectedPainting(), &won);
    // The window is the newest one, over the others won before it.
    ASSERT_EQ(Windows().size(), before + 1);
    PaintingRecievedMenu* window = PaintingRecievedMenu::Top();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->window.shown);
    EXPECT_EQ(window->title.text, Localization::GetLocalized("paintings_recieved") + ": " + won.GetName());
    EXPECT_EQ(window->art, "painting_" + won.keyName);
    EXPECT_EQ(window->gameObject().parent(), &ui->gameObject());
    EXPECT_EQ(LevelUI::TopScreen(), Screen::Painting);
    // No quit needed: the file already holds it.
    const auto saved = Saved();
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(OwnedIn(*saved, type));
    EXPECT_EQ(saved->selectedPainting, won.Id());
  }
  EXPECT_EQ(gallery->GetOwnedPaintings().size(), std::size(kAll));
}

TEST_F(Paintings, WinningAnOwnedPaintingAgainChangesNothing) {
  gallery->UnlockPainting(PaintingTypes::Wave);
  gallery->UnlockPainting(PaintingTypes::BlackRect);
  PaintingRecievedMenu::Top()->Close();
  PaintingRecievedMenu::Top()->Close();
  Run(0.2);
  ASSERT_TRUE(Windows().empty());
  fs::remove(file);

  gallery->UnlockPainting(PaintingTypes::Wave);
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(gallery->selectedPainting, static_cast<int>(PaintingTypes::BlackRect));
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(Paintings, TheWindowLeavesTheScreenAtOnceAndGoesATenthOfASecondLater) {
  gallery->UnlockPainting(PaintingTypes::SaintAnthony);
  PaintingRecievedMenu* window = PaintingRecievedMenu::Top();
  ASSERT_NE(window, nullptr);
  window->Close();
  EXPECT_FALSE(window->window.shown);
  EXPECT_EQ(PaintingRecievedMenu::Top(), nullptr);
  EXPECT_NE(LevelUI::TopScreen(), Screen::Painting);
  window->Close();  // a second click in that moment is harmless
  Run(0.05);
  EXPECT_EQ(Windows().size(), 1u);
  Run(0.1);
  EXPECT_TRUE(Windows().empty());
}

TEST_F(Paintings, EscClosesTheNewestWindowFirst) {
  gallery->UnlockPainting(PaintingTypes::SaintAnthony);
  gallery->UnlockPainting(PaintingTypes::Wave);
  PressEscape();
  ASSERT_NE(PaintingRecievedMenu::Top(), nullptr);
  EXPECT_EQ(PaintingRecievedMenu::Top()->art, "painting_saintAnthony");
  PressEscape();
  EXPECT_EQ(PaintingRecievedMenu::Top(), nullptr);
}

TEST_F(Paintings, APaintingWonSurvivesARestart) {
  gallery->UnlockPainting(PaintingTypes::Wave);
  gallery->UnlockPainting(PaintingTypes::MoscowSamotyoka);
  // The game is killed here: no quit, no trip to the main menu. The next start reads the file.
  testing_support::TestRuntime next;
  next.runtime.persistentDataPath = folder.path.string();
  auto& scene = next.Empty();
  scene.CreateObject("Save data").AddComponent<SaveLoadData>();
  auto* reloaded = scene.CreateObject("Paintings").AddComponent<PaintingsController>();
  next.runtime.Run(0.1);
  for (const Painting& p : reloaded->paintings)
    EXPECT_EQ(p.isOwned, p.paintingType == PaintingTypes::Wave || p.paintingType == PaintingTypes::MoscowSamotyoka)
        << p.keyName;
  EXPECT_EQ(reloaded->selectedPainting, static_cast<int>(PaintingTypes::MoscowSamotyoka));
}

// The imaginary prisons go to a ruler who has built over every last hex of his land.
TEST_F(Paintings, PiranesiIsWonOnTheMorningNoFreeHexIsLeft) {
  struct Case {
    const char* name;
    int leftFree;
    bool won;
  };
  for (const Case& c : {Case{"OneHexStillFree", 1, false}, Case{"EveryHexTaken", 0, true}}) {
    SCOPED_TRACE(c.name);
    std::vector<Hex*> hexes = map->GetAllHexes(reich);
    int free = 0;
    for (Hex* hex : hexes)
      if (!hex->isReserved && !hex->buildable && free++ >= c.leftFree) hex->isReserved = true;
    ASSERT_EQ(map->IsFreePlaceLeftIn(reich), c.leftFree > 0);
    reich->DayTicked({}, {}, 0);
    EXPECT_EQ(Of(PaintingTypes::Piranesi).isOwned, c.won);
    EXPECT_EQ(PaintingRecievedMenu::Top() != nullptr, c.won);
    const auto saved = Saved();
    EXPECT_EQ(saved && OwnedIn(*saved, PaintingTypes::Piranesi), c.won);
  }
  // Every later morning on a full map is a win already had.
  PaintingRecievedMenu::Top()->Close();
  reich->DayTicked({}, {}, 0);
  EXPECT_EQ(PaintingRecievedMenu::Top(), nullptr);
}

// A paintings file the game cannot read stays the player's; the painting is won all the same.
TEST_F(Paintings, AnUnreadableFileIsKeptAsideAndTheWinStillCounts) {
  struct Case {
    const char* name;
    bool loadedFirst;    // the level start found it broken and moved it aside
    const char* keptAs;  // where the broken file is afterwards
    const char* wonIn;   // where the win was written
  };
  const std::string broken = "\x01\x02 not a record";
  for (const Case& c :
       {Case{"BrokenAtTheStart", true, ".unreadable", ""}, Case{"BrokenWhilePlaying", false, "", ".new"}}) {
    SCOPED_TRACE(c.name);
    for (const char* suffix : {"", ".unreadable", ".new"}) fs::remove(file.string() + suffix);
    for (auto& p : gallery->paintings) p.isOwned = false;
    std::ofstream(file, std::ios::binary) << broken;
    if (c.loadedFirst) SaveLoadData::LoadPaintings();
    gallery->UnlockPainting(PaintingTypes::Wave);
    EXPECT_TRUE(Of(PaintingTypes::Wave).isOwned);
    EXPECT_NE(PaintingRecievedMenu::Top(), nullptr);
    EXPECT_EQ(testing_support::TempFolder::Read(file.string() + c.keptAs), broken);
    const auto saved = Saved(c.wonIn);
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(OwnedIn(*saved, PaintingTypes::Wave));
  }
}

}  // namespace
