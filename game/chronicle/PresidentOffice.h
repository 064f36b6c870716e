#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/characters/OfferHold.h"
#include "game/chronicle/Picture.h"
#include "game/ui/Relabelled.h"

namespace game {

class ReportUI;

// The ruler's office: the ruler's portrait, the painting of his choice, the
// office's number (one per reign played to the end), the pile of reports, the
// notepad, the music and a camera nobody admits to. Visitors wait outside while
// the ruler is in.
class PresidentOffice : public engine::Component, public Relabelled {
  Z_COMPONENT(PresidentOffice)
 public:
  // The painting's plate, if it is up, names it in the language now spoken.
  void Relabel() override {
    if (rightPicture.titlePlate.shown) rightPicture.ShowTitle();
  }
  static constexpr const char* RightMan = "office_portrait_rightMan";
  static constexpr const char* LeftMan = "office_portrait_leftMan";
  static constexpr const char* RightWoman = "office_portrait_rightWoman";
  static constexpr const char* LeftWoman = "office_portrait_leftWoman";

  engine::Panel office;
  engine::Label officeNumber;
  engine::Panel report;  // the marker that something waits on the pile
  engine::Panel reportPageButton;
  engine::Panel spyCamera;
  Picture leftPicture;                       // the ruler's portrait
  Picture rightPicture{/*withTitle=*/true};  // the painting

  // The office, or null outside a level.
  static PresidentOffice* Find();

  void EnterOffice();
  void LeaveOffice();
  // Esc: the open page is put down first, then the picker, then the office is left.
  void Back();
  void SetPortrait();
  void CheckPainting();
  void ShowCurrentPainting();
  void OnSelectedNewPainting();
  void ShowReport();
  void CloseReport();
  void CheckReportsButton();
  void ShowNotes();
  void ShowCamera() { spyCamera.Show(); }
  void SwitchTrack(int delta);
  // The page open on the desk, or null.
  ReportUI* CurrentReport() const { return currentReportUI_; }
  void OnReportClosed(const ReportUI* page);

 protected:
  void Start() override;

 private:
  ReportUI* currentReportUI_ = nullptr;
  OfferHold offerHold_;
};

}  // namespace game
