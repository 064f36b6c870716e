#pragma once
#include <cstddef>
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/chronicle/Diary.h"
#include "game/ui/Relabelled.h"

namespace game {

// The diary's window: the chronicle of the reign in one of its views, the whole
// world's, the player's own, or the log. What was written stays in the words it
// was written in; the days' headings follow the language spoken.
class DiaryUI : public engine::Component, public Relabelled {
  Z_COMPONENT(DiaryUI)
 public:
  // The level's diary window, or null outside a level.
  static DiaryUI* instance();

  engine::Panel diary;
  engine::Label content;
  DiaryMode mode = DiaryMode::Global;

  void Show();
  void Hide();
  void UpdateText(DiaryMode newMode);
  void SetText(const std::string& log);
  void Relabel() override { Refill(); }

 protected:
  // The reign goes on while the diary is open: what happens meanwhile is written
  // in at once, not at the next opening.
  void Update() override;

 private:
  void Refill();
  static size_t Written();
  size_t written_ = 0;  // the diary's records when the label was last filled
};

}  // namespace game
