/*
 * Draws the endings gallery as a grid that adapts to the panel's width. Each frame it works out
 * how many columns fit, then lays out every element of the menu's list as a group of title and
 * picture, wrapping to a new row by a running column index. It only reads the menu's state.
 */
#include <algorithm>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "game/persistence/Localization.h"
#include "game/ui/EndingsMenuUI.h"

namespace app::views {

using game::Localization;

namespace {
// The illustrations' own proportions.
constexpr float kPictureWidth = 320, kPictureHeight = 240;
constexpr float kGalleryWidth = 1000;
}  // namespace

// The gallery: a picture per ending, reached or locked, each under its title.
void DrawEndingsGallery(Ui& ui, SpriteLookup sprite) {
  auto* gallery = game::EndingsMenuUI::instance();
  if (!gallery) return;
  if (BeginPanel("##endings", kGalleryWidth, true, true)) {
    Title(ui.title, Localization::GetLocalized("ui_endings_title"));
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float avail = ImGui::GetContentRegionAvail().x;
    // Three to a row where they fit, fewer on a narrow screen.
    const int perRow = std::clamp(static_cast<int>(avail / (kPictureWidth * 0.6f * ui.scale)), 1, 3);
    const float width = (avail - spacing * (perRow - 1)) / perRow;
    int column = 0;
    for (const auto& element : gallery->endingsParent) {
      if (column > 0) ImGui::SameLine();
      ImGui::BeginGroup();
      ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
      // There is no separate flag: an ending counts as locked when its image equals the gallery's
      // locked picture.
      const bool unlocked = element.image != gallery->locked;
      if (unlocked)
        ImGui::TextWrapped("%s", element.titleText.text.c_str());
      else
        ImGui::TextDisabled("%s",
                            (element.titleText.text + " — " + Localization::GetLocalized("ui_endings_locked")).c_str());
      ImGui::PopTextWrapPos();
      const ImVec2 size(width, width * kPictureHeight / kPictureWidth);
      if (ImTextureID texture = sprite(element.image, size.x))
        ImGui::Image(texture, size);
      else
        ImGui::Dummy(size);
      ImGui::EndGroup();
      // Returns to 0 after the last column, which makes the next element skip SameLine and start a
      // new row.
      column = (column + 1) % perRow;
    }
  }
  EndPanel();
}

}  // namespace app::views
