/*
 * Shows the diary in the chosen mode and refills the label when the window opens, the mode changes
 * or the number of records changes.
 */
#include "game/ui/DiaryUI.h"

namespace game {

DiaryUI* DiaryUI::instance() { return engine::Runtime::Current().FindObjectOfType<DiaryUI>(); }

void DiaryUI::Show() {
  diary.Show();
  Refill();
}

void DiaryUI::Hide() { diary.Hide(); }

void DiaryUI::UpdateText(DiaryMode newMode) {
  mode = newMode;
  Refill();
}

void DiaryUI::SetText(const std::string& log) { content.text = log; }

void DiaryUI::Update() {
  if (diary.shown && Written() != written_) Refill();
}

void DiaryUI::Refill() {
  written_ = Written();
  SetText(Diary::Instance() ? Diary::Instance()->Get(mode) : std::string());
}

size_t DiaryUI::Written() {
  const Diary* diary = Diary::Instance();
  // Only the total is compared, so 3 recordings and 2 logs give 5 and one more entry triggers a
  // refill.
  return diary ? diary->recordings.size() + diary->logs.size() : 0;
}

}  // namespace game
