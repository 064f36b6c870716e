#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/PaintingRecievedMenu.h"

namespace app::views {

namespace {
// The frame's art: the title on the wall paper above, the picture in its gilt
// moulding, and the button below the brass plate (in the art's own pixels).
constexpr Paper kPaintingFrame{"painting_frame", 440, 440, 40, 40, 398};
constexpr float kPictureLeft = 60, kPictureTop = 86, kPictureWidth = 320, kPictureHeight = 240;
constexpr float kButtonTop = 358;
constexpr float kFrameWidth = 460;
}  // namespace

// A painting just won, framed as it will hang; Enter or Esc (or the button) takes it off the screen.
void DrawPaintingRecieved(Ui& ui, SpriteLookup sprite) {
  auto* menu = game::PaintingRecievedMenu::Top();
  if (!menu) return;
  bool closed = false;
  if (BeginPaperPanel("##painting", kPaintingFrame, kFrameWidth, sprite,
                      OnTop(game::Screen::Painting))) {
    const float k = PaperScale(kPaintingFrame);
    Title(ui.title, menu->title.text);
    ImGui::SetCursorPos(ImVec2(kPictureLeft * k, kPictureTop * k));
    const ImVec2 size(kPictureWidth * k, kPictureHeight * k);
    if (ImTextureID art = sprite(menu->art, size.x))
      ImGui::Image(art, size);
    else
      ImGui::Dummy(size);
    ImGui::SetCursorPosY(kButtonTop * k);
    closed = Button(game::Localization::GetLocalized("ui_close") + "###close", 0, true);
  }
  EndPaperPanel();
  if (closed) menu->Close();
}

}  // namespace app::views
