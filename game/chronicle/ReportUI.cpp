/*
 * Copies a report into the page's labels and, on closing, takes it off the pile.
 */
#include "game/chronicle/ReportUI.h"

#include "game/audio/LevelAudio.h"
#include "game/chronicle/PresidentOffice.h"

namespace game {

void ReportUI::SetData(const Report& shown) {
  report = shown;
  title.text = shown.title;
  text.text = shown.text;
  date.text = shown.date;
  regards.text = shown.by;
}

void ReportUI::Close() {
  if (closed_) return;
  closed_ = true;
  if (auto* pile = ReportController::Instance(); pile && report) pile->RemoveReport(*report);
  gameObject().scene().Destroy(gameObject());
  PlaySound(SoundType::FlipNewspaper);
  // The report has to be off the pile by now: OnReportClosed sets the reports button by what still
  // waits.
  if (auto* office = engine::Runtime::Current().FindObjectOfType<PresidentOffice>()) office->OnReportClosed(this);
}

}  // namespace game
