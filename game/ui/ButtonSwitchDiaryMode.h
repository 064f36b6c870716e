#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/chronicle/Diary.h"
#include "game/ui/Relabelled.h"

namespace game {

class DiaryUI;

// The diary's mode button: it names the view shown and turns to the next one.
class ButtonSwitchDiaryMode : public engine::Component, public Relabelled {
  Z_COMPONENT(ButtonSwitchDiaryMode)
 public:
  engine::Label modeText;
  DiaryUI* diaryUI = nullptr;

  // Global, then Local, then Log, then Global again.
  void ClickSwitchMode();
  static DiaryMode Next(DiaryMode mode);
  static std::string ModeKey(DiaryMode mode);

 protected:
  void Start() override;

 private:
  void ShowMode(DiaryMode mode);
  void Relabel() override;
};

}  // namespace game
