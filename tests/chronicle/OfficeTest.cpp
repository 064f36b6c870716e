#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "characters/CharacterLevel.h"
#include "game/characters/Mamontov.h"
#include "game/chronicle/PaintingsController.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/chronicle/ReportController.h"
#include "game/chronicle/ReportUI.h"
#include "game/core/Player.h"
#include "game/persistence/SaveLoadData.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/OfferUI.h"
#include "support/TempFolder.h"
#include "ui/CardLevel.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

// A level with its office, a gallery owning nothing yet, and a queue that shows
// only what the test puts in it.
struct Office : ui_tests::CardLevel {
  void SetUp() override {
    CardLevel::SetUp();
    office = PresidentOffice::Find();
    gallery = PaintingsController::Instance();
    pile = ReportController::Instance();
    ASSERT_TRUE(office && gallery && pile);
    for (Painting& p : gallery->paintings) p.isOwned = false;
    gallery->selectedPainting = PaintingsController::kNoPainting;
  }
  void Own(PaintingTypes type) { gallery->paintings[static_cast<size_t>(type)].isOwned = true; }
  std::optional<LevelData> Saved() const {
    return SaveLoadData::ParsePaintings(testing_support::TempFolder::Read(SaveLoadData::GetPath("Paintings")));
  }
  std::string ReadingTitle() const { return office->CurrentReport() ? office->CurrentReport()->title.text : ""; }

  PresidentOffice* office = nullptr;
  PaintingsController* gallery = nullptr;
  ReportController* pile = nullptr;
};

// A man for a man, a woman for anyone else; the suit for a course that leans right.
TEST_F(Office, ThePortraitFollowsTheRulersGenderAndCourse) {
  struct Case {
    GenderType gender;
    float economic;
    const char* portrait;
  };
  const Case cases[] = {
      {GenderType::Male, 3, PresidentOffice::RightMan},     {GenderType::Male, -3, PresidentOffice::LeftMan},
      {GenderType::Male, 0, PresidentOffice::LeftMan},      {GenderType::Female, 3, PresidentOffice::RightWoman},
      {GenderType::Female, -3, PresidentOffice::LeftWoman}, {GenderType::None, 3, PresidentOffice::RightWoman},
      {GenderType::None, -3, PresidentOffice::LeftWoman},
  };
  const GenderType before = Player::Gender();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.portrait) + " at " + std::to_string(c.economic));
    Player::_gender = c.gender;
    Reich::instance()->stateCourseCompass.SetEconomic(c.economic);
    office->EnterOffice();
    EXPECT_EQ(office->leftPicture.image, c.portrait);
    EXPECT_TRUE(office->leftPicture.frame.shown && office->leftPicture.content.shown);
    office->LeaveOffice();
  }
  Player::_gender = before;
}

TEST_F(Office, TheRoomShowsTheOfficeNumberAndHoldsTheScreen) {
  EXPECT_EQ(office->officeNumber.text, "0");
  runtime().prefs.SetInt("PlayedGames", 7);
  LoadLevel();  // the next reign's office
  Run(0.1);
  EXPECT_EQ(PresidentOffice::Find()->officeNumber.text, "7");
  PresidentOffice::Find()->EnterOffice();
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Office);
  PressEscape();
  EXPECT_FALSE(PresidentOffice::Find()->office.shown);
}

// Reports are read in the order they came; the pile's button lasts while anything waits.
TEST_F(Office, ThePileIsReadInOrderAndItsButtonGoesWithTheLastReport) {
  EXPECT_FALSE(office->report.shown);
  EXPECT_FALSE(office->reportPageButton.shown);
  pile->AddReport(Report("First", "one", "Mamontov"));
  pile->AddReport(Report("Second", "two"));
  EXPECT_TRUE(office->report.shown);
  office->EnterOffice();
  EXPECT_TRUE(office->report.shown);
  ASSERT_TRUE(office->reportPageButton.shown);

  office->ShowReport();
  EXPECT_EQ(ReadingTitle(), "First");
  EXPECT_EQ(office->CurrentReport()->regards.text, Localization::GetLocalized("ui_regards") + "\nMamontov");
  office->ShowReport();  // a second press while the page is open opens nothing more
  EXPECT_EQ(runtime().FindObjectsOfType<ReportUI>().size(), 1u);
  office->CloseReport();
  EXPECT_EQ(office->CurrentReport(), nullptr);
  ASSERT_EQ(pile->reports.size(), 1u);
  EXPECT_TRUE(office->reportPageButton.shown);
  EXPECT_TRUE(office->report.shown);

  office->ShowReport();
  EXPECT_EQ(ReadingTitle(), "Second");
  EXPECT_EQ(office->CurrentReport()->regards.text, "");
  office->CloseReport();
  EXPECT_TRUE(pile->reports.empty());
  EXPECT_FALSE(office->reportPageButton.shown);
  EXPECT_FALSE(office->report.shown);
  Run(0.1);
  EXPECT_TRUE(runtime().FindObjectsOfType<ReportUI>().empty());

  // A report filed after the pile was cleared can be read too.
  pile->AddReport(Report("Third", "three"));
  EXPECT_TRUE(office->reportPageButton.shown);
  EXPECT_TRUE(office->report.shown);
}

// Esc puts down the page (read), then closes the picker, then leaves; leaving with a
// page open puts it back on the pile unread.
TEST_F(Office, EscStepsBackOneThingAtATime) {
  Own(PaintingTypes::Wave);
  pile->AddReport(Report("First", "one"));
  pile->AddReport(Report("Second", "two"));
  office->EnterOffice();
  office->ShowReport();
  gallery->ClickSelect();
  PressEscape();
  EXPECT_EQ(office->CurrentReport(), nullptr);
  EXPECT_EQ(pile->reports.size(), 1u);
  EXPECT_TRUE(gallery->paintingSelectPanel.shown);
  PressEscape();
  EXPECT_FALSE(gallery->paintingSelectPanel.shown);
  EXPECT_TRUE(office->office.shown);
  office->ShowReport();
  PressEscape();  // reads the second
  office->ShowReport();
  EXPECT_EQ(office->CurrentReport(), nullptr);
  pile->AddReport(Report("Third", "three"));
  office->ShowReport();
  office->LeaveOffice();
  EXPECT_FALSE(office->office.shown);
  EXPECT_EQ(office->CurrentReport(), nullptr);
  EXPECT_EQ(pile->reports.size(), 1u);
  Run(0.1);
  EXPECT_TRUE(runtime().FindObjectsOfType<ReportUI>().empty());
}

// The picker offers what the player owns; a painting hung is on disk at once.
TEST_F(Office, ThePickerHangsAnOwnedPaintingAndWritesItAtOnce) {
  Own(PaintingTypes::Wave);
  Own(PaintingTypes::Piranesi);
  office->EnterOffice();
  EXPECT_FALSE(office->rightPicture.content.shown) << "no painting is hung yet";
  office->rightPicture.ClickPainting();
  ASSERT_TRUE(gallery->paintingSelectPanel.shown);
  EXPECT_EQ(gallery->thumbnails, (std::vector<PaintingTypes>{PaintingTypes::Wave, PaintingTypes::Piranesi}));

  gallery->PickItem(static_cast<int>(PaintingTypes::Piranesi));
  EXPECT_EQ(gallery->selectedPainting, static_cast<int>(PaintingTypes::Piranesi));
  EXPECT_EQ(office->rightPicture.image, "painting_piranesi");
  EXPECT_TRUE(office->rightPicture.content.shown);
  EXPECT_TRUE(office->rightPicture.titlePlate.shown);
  EXPECT_EQ(office->rightPicture.title.text, gallery->paintings[3].GetName());
  auto saved = Saved();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->selectedPainting, static_cast<int>(PaintingTypes::Piranesi));

  // A painting the player does not own cannot be hung, even by a stray id.
  for (int stray : {static_cast<int>(PaintingTypes::BlackRect), 99, -1}) {
    gallery->PickItem(stray);
    EXPECT_EQ(gallery->selectedPainting, static_cast<int>(PaintingTypes::Piranesi)) << stray;
  }

  // A click on the painting takes its name away and closes the picker.
  office->rightPicture.ClickPainting();
  EXPECT_FALSE(office->rightPicture.titlePlate.shown);
  EXPECT_FALSE(gallery->paintingSelectPanel.shown);
  EXPECT_TRUE(gallery->thumbnails.empty());

  // The next visit hangs it again; leaving takes the picker and the name down.
  office->rightPicture.ClickPainting();
  office->LeaveOffice();
  EXPECT_FALSE(gallery->paintingSelectPanel.shown);
  EXPECT_FALSE(office->rightPicture.titlePlate.shown);
  office->EnterOffice();
  EXPECT_EQ(office->rightPicture.image, "painting_piranesi");
}

// Visitors wait outside while the ruler is in, and come in after the usual wait once he leaves.
TEST_F(Office, OffersWaitWhileTheOfficeIsOpen) {
  queue->canShowOffer = true;
  office->EnterOffice();
  EXPECT_FALSE(queue->canShowOffer);
  queue->AddOffer(Offer::Ready(visitor->id, "office_wait", 0));
  Run(20);
  EXPECT_FALSE(card->offerMenu.shown);
  office->LeaveOffice();
  EXPECT_TRUE(queue->canShowOffer);
  Run(8);
  EXPECT_TRUE(card->offerMenu.shown);

  // A queue held back by someone else stays held when the ruler leaves.
  queue->canShowOffer = false;
  office->EnterOffice();
  office->LeaveOffice();
  EXPECT_FALSE(queue->canShowOffer);
}

// Mamontov's recluse report: accepted, he walks the ruler to the office to read it.
TEST_F(Office, MamontovTakesTheRulerToTheOfficeOnlyWhenAsked) {
  auto* mamontov = runtime().FindObjectOfType<Mamontov>();
  if (!mamontov) mamontov = static_cast<Mamontov*>(Characters::Instance()->CreateCharacter("Mamontov"));
  ASSERT_NE(mamontov, nullptr);
  Run(0.5);
  for (bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "accepted" : "declined");
    pile->reports.clear();
    mamontov->React(static_cast<int>(MamontovReactions::ReportImplementHikiTax), accepted);
    ASSERT_EQ(pile->reports.size(), 1u);
    EXPECT_EQ(pile->reports.front().title, Localization::GetLocalized("report_hikki_title"));
    EXPECT_EQ(office->office.shown, accepted);
    EXPECT_TRUE(office->reportPageButton.shown);
  }
}

// What the paintings file says hangs only if it names a painting the player owns.
TEST_F(Office, AStoredSelectionThePlayerDoesNotOwnHangsNothing) {
  struct Case {
    const char* what;
    int stored;
    int hung;
  };
  const int wave = static_cast<int>(PaintingTypes::Wave);
  const Case cases[] = {{"owned", wave, wave},
                        {"not owned", static_cast<int>(PaintingTypes::BlackRect), PaintingsController::kNoPainting},
                        {"past the last", 99, PaintingsController::kNoPainting},
                        {"below the first", -7, PaintingsController::kNoPainting},
                        {"none", PaintingsController::kNoPainting, PaintingsController::kNoPainting}};
  const std::string path = SaveLoadData::GetPath("Paintings");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gallery->selectedPainting = static_cast<int>(PaintingTypes::SaintAnthony);
    std::ofstream(path) << R"({"class": "LevelData", "paintings": [{"class": "PaintingData", "isOwned": true, "id": )"
                        << wave << R"(}, {"class": "PaintingData", "isOwned": false, "id": 2}], "selectedPainting": )"
                        << c.stored << "}";
    SaveLoadData::LoadPaintings();
    EXPECT_TRUE(gallery->paintings[static_cast<size_t>(wave)].isOwned);
    EXPECT_EQ(gallery->selectedPainting, c.hung);
    const Painting* hung = gallery->GetSelectedPainting();
    EXPECT_EQ(hung ? hung->Id() : PaintingsController::kNoPainting, c.hung);
    office->rightPicture = Picture(true);
    office->EnterOffice();
    EXPECT_EQ(office->rightPicture.content.shown, c.hung != PaintingsController::kNoPainting);
    office->LeaveOffice();
  }
}

}  // namespace
