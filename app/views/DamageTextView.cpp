/*
 * Draws the damage numbers on ImGui's background list, using the scene's camera to turn world
 * positions into pixels. Each number is drawn twice, the shadow first so that the coloured text
 * covers it, and both take the number's alpha so they fade together. Without a camera or numbers
 * nothing is drawn.
 */
#include <cfloat>
#include <cmath>

#include "app/views/Views.h"
#include "engine/CameraMath.h"
#include "engine/Runtime.h"
#include "game/units/DamageText.h"

namespace app::views {

namespace {
// The given alpha multiplies the colour's own: the shadow's 0.85 at alpha 0.5 becomes 0.425,
// packed as 108.
ImU32 Rgba(const engine::Color& c, float alpha) {
  auto channel = [](float v) { return static_cast<int>(std::lround(engine::Clamp01(v) * 255)); };
  return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha));
}
}  // namespace

// The "-N" numbers over hit soldiers, drawn over the map and under every panel.
void DrawDamageTexts(Ui& ui) {
  auto& runtime = engine::Runtime::Current();
  auto* camera = runtime.FindObjectOfType<engine::Camera>();
  const auto numbers = runtime.FindObjectsOfType<game::DamageText>();
  if (!camera || numbers.empty()) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  // Sized by ImGui's display, so the projected points are in the draw list's own units.
  const engine::CameraView view = engine::CameraView::Of(*camera, display.x, display.y);
  ImDrawList* list = ImGui::GetBackgroundDrawList();
  ImFont* font = ui.title;
  const float size = font->FontSize;
  for (const game::DamageText* number : numbers) {
    if (!number->text || number->text->text.empty()) continue;
    const engine::Vec3 at = number->gameObject().WorldPosition();
    const engine::Vec2 p = view.WorldToScreen(at.xy());
    const char* text = number->text->text.c_str();
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0, text);
    // AddText takes the top left corner, so half the text's extent is subtracted to centre it on
    // the point.
    const ImVec2 corner(p.x - extent.x / 2, p.y - extent.y / 2);
    const float alpha = number->text->color.a;
    // A dark shadow keeps the number readable on every hex colour.
    list->AddText(font, size, ImVec2(corner.x + 2, corner.y + 2), Rgba({0.1f, 0.08f, 0.06f, 0.85f}, alpha), text);
    list->AddText(font, size, corner, Rgba({number->text->color.r, number->text->color.g, number->text->color.b, 1}, alpha),
                  text);
  }
}

}  // namespace app::views
