#include "game/chronicle/PresidentOffice.h"

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/audio/Music.h"
#include "game/chronicle/Notes.h"
#include "game/chronicle/ReportController.h"
#include "game/chronicle/ReportUI.h"
#include "game/core/Player.h"
#include "game/state/Reich.h"

namespace game {

PresidentOffice* PresidentOffice::Find() { return engine::Runtime::Current().FindObjectOfType<PresidentOffice>(); }

void PresidentOffice::Start() {
  officeNumber.text = std::to_string(Player::GetGamesPlayedNumber());
  CheckReportsButton();
}

void PresidentOffice::EnterOffice() {
  if (office.shown) return;
  PlaySound(SoundType::Click);
  office.Show();
  SetPortrait();
  CheckPainting();
  offerHold_.Hold();
  CheckReportsButton();
}

void PresidentOffice::LeaveOffice() {
  if (!office.shown) return;
  PlaySound(SoundType::ClickDecline);
  // A page left open goes back on the pile unread.
  if (currentReportUI_) {
    gameObject().scene().Destroy(currentReportUI_->gameObject());
    currentReportUI_ = nullptr;
  }
  offerHold_.Release();
  if (auto* gallery = PaintingsController::Instance()) gallery->HideSelectMenu();
  rightPicture.HideTitle();
  office.Hide();
}

void PresidentOffice::Back() {
  if (currentReportUI_) return CloseReport();
  if (auto* gallery = PaintingsController::Instance(); gallery && gallery->paintingSelectPanel.shown)
    return gallery->ClickHide();
  LeaveOffice();
}

// A man's portrait for a man, a woman's otherwise; suit and tie for a course
// that leans right, the worker's jacket for any other.
void PresidentOffice::SetPortrait() {
  rightPicture.TryToShow();
  auto* reich = Reich::instance();
  const bool right = reich && reich->stateCourseCompass.isRight();
  if (Player::Gender() == GenderType::Male)
    leftPicture.SetImage(right ? RightMan : LeftMan);
  else
    leftPicture.SetImage(right ? RightWoman : LeftWoman);
}

void PresidentOffice::CheckPainting() {
  auto* gallery = PaintingsController::Instance();
  if (gallery && gallery->GetSelectedPainting()) ShowCurrentPainting();
}

void PresidentOffice::ShowCurrentPainting() {
  auto* gallery = PaintingsController::Instance();
  const Painting* selected = gallery ? gallery->GetSelectedPainting() : nullptr;
  if (!selected) return;
  rightPicture.SetPainting(*selected);
  rightPicture.SetImage(selected->sprite);
}

void PresidentOffice::OnSelectedNewPainting() {
  ShowCurrentPainting();
  rightPicture.ShowTitle();
}

void PresidentOffice::ShowReport() {
  auto* pile = ReportController::Instance();
  if (currentReportUI_ || !pile || pile->reports.empty()) return;
  auto& page = gameObject().scene().CreateObject("Report page", &gameObject());
  currentReportUI_ = page.AddComponent<ReportUI>();
  currentReportUI_->SetData(pile->reports.front());
  PlaySound(SoundType::FlipNewspaper);
}

void PresidentOffice::CloseReport() {
  if (currentReportUI_) currentReportUI_->Close();
}

void PresidentOffice::OnReportClosed(const ReportUI* page) {
  if (page == currentReportUI_) currentReportUI_ = nullptr;
  CheckReportsButton();
}

// The marker and the pile's button both follow what waits: a report filed after
// the last one was read brings them back.
void PresidentOffice::CheckReportsButton() {
  auto* pile = ReportController::Instance();
  const bool waiting = pile && !pile->reports.empty();
  report.shown = waiting;
  reportPageButton.shown = waiting;
}

// The secret police read the notepad anyway; in the office the ruler sees their camera.
void PresidentOffice::ShowNotes() {
  Notes::Instance()->ShowNotes();
  ShowCamera();
}

void PresidentOffice::SwitchTrack(int delta) {
  if (Music::isSoundEnabled != 0) return;
  if (auto* music = engine::Runtime::Current().FindObjectOfType<Music>())
    music->SwitchTrack(delta);
  else
    engine::Log::Warning("No music player: the office's music buttons play nothing");
}

}  // namespace game
