#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/chronicle/PaintingsController.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/chronicle/ReportController.h"
#include "game/chronicle/ReportUI.h"
#include "game/persistence/Localization.h"

namespace app::views {

using game::Localization;

namespace {

// The room's art, in its own pixels: the portrait on the left wall, the painting on
// the right one with its brass plate and the picker's shelf under it, the office's
// number over the door frame, the desk along the bottom.
constexpr Paper kRoom{"office_room", 960, 600, 24, 20, 584};
struct Box {
  float x, y, w, h;
};
constexpr Box kPortrait{122, 112, 156, 195};
constexpr Box kPortraitFrame{104, 94, 192, 231};
constexpr Box kPainting{602, 112, 236, 177};
constexpr Box kPaintingFrame{584, 94, 272, 213};
constexpr Box kTitlePlate{620, 318, 200, 26};
constexpr Box kNumber{404, 22, 152, 40};
constexpr Box kCamera{24, 20, 72, 54};
constexpr float kShelfTop = 352, kThumbWidth = 72, kThumbHeight = 54, kShelfCentre = 720;
constexpr float kDeskTop = 440, kDeskButton = 56, kDeskLabel = 512;
// The most a caption may spread under its button before it reaches the next one's.
constexpr float kDeskCaption = 180;
// The report's page, over the desk.
constexpr Paper kPage{"office_report_page", 480, 600, 48, 40, 540};

ImVec2 At(float k, float x, float y) { return ImVec2(x * k, y * k); }

void Picture(SpriteLookup& sprite, float k, const Box& frameBox, const Box& box, const std::string& frameArt,
             const game::Picture& picture) {
  if (!picture.frame.shown) return;
  const ImVec2 origin = ImGui::GetWindowPos();
  auto* list = ImGui::GetWindowDrawList();
  if (ImTextureID frame = sprite(frameArt, frameBox.w * k))
    list->AddImage(frame, ImVec2(origin.x + frameBox.x * k, origin.y + frameBox.y * k),
                   ImVec2(origin.x + (frameBox.x + frameBox.w) * k, origin.y + (frameBox.y + frameBox.h) * k));
  if (!picture.content.shown) return;
  if (ImTextureID art = sprite(picture.image, box.w * k))
    list->AddImage(art, ImVec2(origin.x + box.x * k, origin.y + box.y * k),
                   ImVec2(origin.x + (box.x + box.w) * k, origin.y + (box.y + box.h) * k));
}

// A button on the desk: its picture, its caption under it (moved by `shift` art pixels,
// none when empty), and what it does as its tooltip.
bool DeskButton(SpriteLookup& sprite, float k, float x, const char* art, const std::string& tooltip,
                std::vector<ImGuiID>& stops, std::optional<std::string> caption = std::nullopt, float shift = 0) {
  if (!caption) caption = tooltip;
  bool pressed = false;
  const float size = kDeskButton * k;
  ImGui::SetCursorPos(At(k, x, kDeskTop));
  if (ImTextureID texture = sprite(art, size))
    pressed = ImGui::ImageButton(texture, ImVec2(size, size), ImVec2(0, 0), ImVec2(1, 1), static_cast<int>(4 * k),
                                 ImVec4(0, 0, 0, 0));
  else
    pressed = ImGui::Button(tooltip.c_str(), ImVec2(size, size));
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tooltip.c_str());
  stops.push_back(ImGui::GetItemID());
  if (caption->empty()) return pressed;
  // On a narrow room (a phone held upright) a caption is written smaller rather than over its neighbour's.
  const float width = FitText(*caption, kDeskCaption * k);
  ImGui::SetCursorPos(ImVec2((x + shift + kDeskButton / 2) * k - width / 2, kDeskLabel * k));
  ImGui::TextUnformatted(caption->c_str());
  ImGui::SetWindowFontScale(1);
  return pressed;
}

// The marker on the pile: how many wait, in a red disc with an ink ring, so its
// number, not its colour, says it.
void Marker(float k, float x, size_t waiting) {
  const ImVec2 origin = ImGui::GetWindowPos();
  const ImVec2 centre(origin.x + (x + kDeskButton) * k, origin.y + kDeskTop * k);
  auto* list = ImGui::GetWindowDrawList();
  list->AddCircleFilled(centre, 12 * k, IM_COL32(196, 40, 28, 255));
  list->AddCircle(centre, 12 * k, IM_COL32(42, 36, 32, 255), 0, 1.5f * k);
  const std::string count = std::to_string(waiting);
  const ImVec2 size = ImGui::CalcTextSize(count.c_str());
  list->AddText(ImVec2(centre.x - size.x / 2, centre.y - size.y / 2), IM_COL32(255, 255, 255, 255), count.c_str());
}

// What the player asked of the room this frame; done after drawing, since each changes it.
struct Pressed {
  bool painting = false, reports = false, notes = false, previous = false, next = false, leave = false;
  int picked = -1;
  std::vector<ImGuiID> stops;  // what Tab walks through, in order
};

// Tab (Shift+Tab backwards) moves the keyboard along the room's controls, since
// this ImGui tabs only between text boxes; the arrows still move as ImGui likes.
void TabThrough(const std::vector<ImGuiID>& stops) {
  const int tab = ImGui::GetKeyIndex(ImGuiKey_Tab);
  if (stops.empty() || tab < 0 || !ImGui::IsKeyPressed(tab)) return;
  ImGuiContext& g = *GImGui;
  const auto at = std::find(stops.begin(), stops.end(), g.NavId);
  const int count = static_cast<int>(stops.size());
  int next = at == stops.end() ? 0 : static_cast<int>(at - stops.begin()) + (ImGui::GetIO().KeyShift ? -1 : 1);
  next = (next + count) % count;
  ImGui::SetFocusID(stops[static_cast<size_t>(next)], ImGui::GetCurrentWindow());
  g.NavDisableHighlight = false;
}

void Shelf(SpriteLookup& sprite, float k, const game::PaintingsController& gallery, Pressed& pressed) {
  if (!gallery.paintingSelectPanel.shown) return;
  const float gap = 8, total = static_cast<float>(gallery.thumbnails.size()) * (kThumbWidth + gap) - gap;
  float x = kShelfCentre - total / 2;
  if (gallery.thumbnails.empty()) {
    const std::string none = Localization::GetLocalized("ui_office_no_paintings");
    ImGui::SetCursorPos(ImVec2(kShelfCentre * k - ImGui::CalcTextSize(none.c_str()).x / 2, kShelfTop * k));
    ImGui::TextUnformatted(none.c_str());
    return;
  }
  for (game::PaintingTypes type : gallery.thumbnails) {
    const auto& painting = gallery.paintings[static_cast<size_t>(type)];
    ImGui::SetCursorPos(At(k, x, kShelfTop));
    ImGui::PushID(painting.Id());
    const ImVec2 size(kThumbWidth * k, kThumbHeight * k);
    bool chosen;
    if (ImTextureID art = sprite(painting.sprite, size.x))
      chosen = ImGui::ImageButton(art, size, ImVec2(0, 0), ImVec2(1, 1), static_cast<int>(3 * k));
    else
      chosen = ImGui::Button(painting.GetName().c_str(), size);
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", painting.GetName().c_str());
    if (chosen) pressed.picked = painting.Id();
    pressed.stops.push_back(ImGui::GetItemID());
    ImGui::PopID();
    x += kThumbWidth + gap;
  }
}

void Room(Ui& ui, SpriteLookup& sprite, game::PresidentOffice& office, game::PaintingsController* gallery, bool onTop,
          Pressed& pressed) {
  if (!BeginPaperPanel("##office", kRoom, kRoom.width, sprite, onTop)) {
    EndPaperPanel();
    return;
  }
  const float k = PaperScale(kRoom);
  const ImVec2 origin = ImGui::GetWindowPos();
  auto* list = ImGui::GetWindowDrawList();

  // The number of the office: one per reign played to its end.
  const std::string number = Localization::GetLocalized("ui_office_number") + " " + office.officeNumber.text;
  // In the title's type if it fits on the plate, else in the text's, written
  // smaller still where even that would run over the plate (a phone held upright).
  const float room = (kNumber.w - 8) * k;
  ImGui::PushFont(ui.title);
  if (ImGui::CalcTextSize(number.c_str()).x > room) {
    ImGui::PopFont();
    ImGui::PushFont(ImGui::GetIO().FontDefault ? ImGui::GetIO().FontDefault : ImGui::GetIO().Fonts->Fonts[0]);
  }
  FitText(number, room);
  const ImVec2 numberSize = ImGui::CalcTextSize(number.c_str());
  list->AddText(ImVec2(origin.x + (kNumber.x + kNumber.w / 2) * k - numberSize.x / 2,
                       origin.y + (kNumber.y + kNumber.h / 2) * k - numberSize.y / 2),
                IM_COL32(42, 36, 32, 255), number.c_str());
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();

  if (office.spyCamera.shown) {
    ImGui::SetCursorPos(At(k, kCamera.x, kCamera.y));
    if (ImTextureID camera = sprite("office_spy_camera", kCamera.w * k))
      ImGui::Image(camera, ImVec2(kCamera.w * k, kCamera.h * k));
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_office_camera").c_str());
  }

  Picture(sprite, k, kPortraitFrame, kPortrait, "office_frame_portrait", office.leftPicture);
  Picture(sprite, k, kPaintingFrame, kPainting, "office_frame_painting", office.rightPicture);
  // The painting's place answers a click (and Enter) even while it hangs empty: the picker opens there.
  ImGui::SetCursorPos(At(k, kPaintingFrame.x, kPaintingFrame.y));
  pressed.painting = ImGui::InvisibleButton("##painting", ImVec2(kPaintingFrame.w * k, kPaintingFrame.h * k));
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_office_paintings").c_str());
  DefaultFocus();
  pressed.stops.push_back(ImGui::GetItemID());
  if (office.rightPicture.titlePlate.shown) {
    ImGui::SetCursorPos(At(k, kTitlePlate.x, kTitlePlate.y));
    if (ImTextureID plate = sprite("office_title_plate", kTitlePlate.w * k))
      ImGui::Image(plate, ImVec2(kTitlePlate.w * k, kTitlePlate.h * k));
    const std::string& name = office.rightPicture.title.text;
    const ImVec2 size = ImGui::CalcTextSize(name.c_str());
    list->AddText(ImVec2(origin.x + (kTitlePlate.x + kTitlePlate.w / 2) * k - size.x / 2,
                         origin.y + (kTitlePlate.y + kTitlePlate.h / 2) * k - size.y / 2),
                  IM_COL32(42, 36, 32, 255), name.c_str());
  }
  if (gallery) Shelf(sprite, k, *gallery, pressed);

  // The desk: the pile, the notepad, the music, the way out.
  if (office.reportPageButton.shown) {
    pressed.reports =
        DeskButton(sprite, k, 150, "office_reports", Localization::GetLocalized("ui_office_reports"), pressed.stops);
    auto* pile = game::ReportController::Instance();
    if (office.report.shown && pile) Marker(k, 150, pile->reports.size());
  }
  pressed.notes =
      DeskButton(sprite, k, 300, "office_notepad", Localization::GetLocalized("ui_notes_button"), pressed.stops);
  // The two music buttons share one caption; each says what it does on its tooltip.
  const std::string music = Localization::GetLocalized("ui_office_music");
  pressed.previous = DeskButton(sprite, k, 520, "office_music_previous",
                                Localization::GetLocalized("ui_office_music_previous"), pressed.stops, music, 40);
  pressed.next = DeskButton(sprite, k, 600, "office_music_next", Localization::GetLocalized("ui_office_music_next"),
                            pressed.stops, "");
  pressed.leave =
      DeskButton(sprite, k, 760, "office_leave", Localization::GetLocalized("ui_office_leave"), pressed.stops);
  if (onTop) TabThrough(pressed.stops);
  EndPaperPanel();
}

// The open report: a click anywhere on it, Enter or Esc put it down as read.
bool Page(Ui& ui, SpriteLookup& sprite, const game::ReportUI& page, bool onTop) {
  bool read = false;
  if (BeginPaperPanel("##officeReport", kPage, kPage.width, sprite, onTop)) {
    Title(ui.title, page.title.text);
    ImGui::TextDisabled("%s", page.date.text.c_str());
    BeginPaperText("##reportText", ImGui::GetFrameHeightWithSpacing() * 3);
    Paragraph(page.text.text);
    if (!page.regards.text.empty()) {
      ImGui::Spacing();
      Paragraph(page.regards.text);
    }
    EndPaperText();
    read = Button(Localization::GetLocalized("ui_office_report_read") + "###read", 0, true);
    read = read || (onTop && ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) && ImGui::IsMouseClicked(0));
  }
  EndPaperPanel();
  return read;
}

}  // namespace

// The way into the office, beside the HUD strip where it fits before the pause
// button, else (a phone held upright) under the pause button at the right edge;
// like the strip it waits under any screen but the map and the card.
void DrawOfficeButton(Ui& ui) {
  auto* office = game::PresidentOffice::Find();
  if (!office) return;
  const std::string label = Localization::GetLocalized("ui_office_button");
  const ImGuiStyle& style = ImGui::GetStyle();
  const float width = ImGui::CalcTextSize(label.c_str()).x + 2 * (style.FramePadding.x + style.WindowPadding.x);
  const float gap = 8 * ui.scale, edge = 12 * ui.scale;
  const ImGuiWindow* hud = ImGui::FindWindowByName("##hud");
  const ImGuiWindow* pause = ImGui::FindWindowByName("##pauseButton");
  const bool hudShown = hud && hud->Active, pauseShown = pause && pause->Active;
  const float room = pauseShown ? pause->Pos.x - gap : ImGui::GetIO().DisplaySize.x - edge;
  if (!hudShown)
    ImGui::SetNextWindowPos(ImVec2(edge, 10 * ui.scale));
  else if (hud->Pos.x + hud->Size.x + gap + width <= room)
    ImGui::SetNextWindowPos(ImVec2(hud->Pos.x + hud->Size.x + gap, hud->Pos.y));
  else
    ImGui::SetNextWindowPos(ImVec2(ImGui::GetIO().DisplaySize.x - edge, pauseShown ? BottomOf("##pauseButton") + gap
                                                                                    : hud->Pos.y),
                            ImGuiCond_Always, ImVec2(1, 0));
  ImGui::SetNextWindowBgAlpha(0.9f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav |
                                 TouchFlags(OnTop(game::Screen::Map) || OnTop(game::Screen::Card));
  ImGui::Begin("##officeButton", nullptr, flags);
  const bool clicked = ImGui::Button(label.c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", Localization::GetLocalized("ui_office_tooltip").c_str());
  ImGui::End();
  if (clicked) office->EnterOffice();
}

// The office over the map and the card: Tab walks from the painting to the pile,
// the notepad, the music and the door; Enter presses; Esc steps back.
void DrawOffice(Ui& ui, SpriteLookup sprite) {
  auto* office = game::PresidentOffice::Find();
  if (!office || !office->office.shown) return;
  auto* gallery = game::PaintingsController::Instance();
  const bool onTop = OnTop(game::Screen::Office);
  game::ReportUI* page = office->CurrentReport();
  Pressed pressed;
  Room(ui, sprite, *office, gallery, onTop && !page, pressed);
  const bool read = page && Page(ui, sprite, *page, onTop);
  // Act after drawing: each changes what the room shows.
  if (read)
    office->CloseReport();
  else if (pressed.picked >= 0 && gallery)
    gallery->PickItem(pressed.picked);
  else if (pressed.painting)
    office->rightPicture.ClickPainting();
  else if (pressed.reports)
    office->ShowReport();
  else if (pressed.notes)
    office->ShowNotes();
  else if (pressed.previous)
    office->SwitchTrack(-1);
  else if (pressed.next)
    office->SwitchTrack(1);
  else if (pressed.leave)
    office->LeaveOffice();
}

}  // namespace app::views
