#include "app/views/Widgets.h"

#include <SDL.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "app/SpriteCache.h"
#include "app/views/Focus.h"

namespace app::views {

namespace {
float reservedTop = 0;
}

void ReserveTop(float bottom) { reservedTop = bottom; }

float Scale() { return ImGui::GetIO().FontGlobalScale * (ImGui::GetFontSize() / 19.0f); }

void BeginEdgeWindow(const char* id, ImVec2 at) {
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowBgAlpha(0.9f);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                                 ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
  ImGui::Begin(id, nullptr, flags | TouchFlags(OnTop(game::Screen::Map) || OnTop(game::Screen::Card)));
}

float BottomOf(const char* window) {
  const ImGuiWindow* found = ImGui::FindWindowByName(window);
  return found && found->Active ? found->Pos.y + found->Size.y : 0;
}

bool EdgeButton(const char* id, const std::string& label, const std::string& tooltip,
                std::initializer_list<const char*> above, float scale) {
  float top = 0;
  for (const char* window : above) top = std::max(top, BottomOf(window));
  BeginEdgeWindow(id, ImVec2(12 * scale, top + 8 * scale));
  const bool clicked = ImGui::Button(label.c_str());
  if (ImGui::IsItemHovered()) ImGui::SetTooltip("%s", tooltip.c_str());
  ImGui::End();
  return clicked;
}

bool BeginPanel(const char* id, float width, bool dim, bool topmost) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  if (dim) ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), display, IM_COL32(20, 16, 12, 120));
  const float w = std::min(width * Scale(), display.x - 20);
  ImGui::SetNextWindowPos(ImVec2(display.x / 2, display.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(w, 0), ImGuiCond_Always);
  return BeginOwned(id,
                    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                        ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                        ImGuiWindowFlags_AlwaysAutoResize,
                    topmost);
}

void EndPanel() { ImGui::End(); }

namespace {
// The art at the largest scale it is rasterised at within `w` x `h`, which become
// its own size. Where that would shrink the panel by more than a few percent (its
// writing might no longer fit), the art is stretched to `w` x `h` instead.
ImTextureID FittedArt(const SpriteLookup& sprite, const Paper& paper, float& w, float& h) {
  constexpr float kMostShrunk = 0.98f;
  constexpr float native = SpriteCache::kNativePixelsPerUnit, step = SpriteCache::kInterfaceStep;
  const float fitted = paper.width * std::floor(w / paper.width * native / step) * step / native;
  ImTextureID art = sprite(paper.sprite, fitted >= w * kMostShrunk ? fitted : w);
  int artW = 0, artH = 0;
  if (art && SDL_QueryTexture(static_cast<SDL_Texture*>(art), nullptr, nullptr, &artW, &artH) == 0 &&
      artW <= w + 0.5f && artH <= h + 0.5f && artW >= w * kMostShrunk) {
    w = static_cast<float>(artW);
    h = static_cast<float>(artH);
  }
  return art;
}
}  // namespace

bool BeginPaperPanel(const char* id, const Paper& paper, float width, const SpriteLookup& sprite, bool topmost) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), display, IM_COL32(20, 16, 12, 120));
  // As large as asked, but within the room below the HUD: the art keeps its shape.
  const float margin = 10, top = reservedTop + margin, room = std::max(display.y - top - margin, 1.0f);
  float w = std::min(width * Scale(), display.x - 2 * margin);
  w = std::min(w, room * paper.width / paper.height);
  float h = paper.height * w / paper.width;
  const ImTextureID art = FittedArt(sprite, paper, w, h);
  const float k = w / paper.width;
  ImGui::SetNextWindowPos(ImVec2(display.x / 2, top + room / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(w, h), ImGuiCond_Always);
  // The window's own padding keeps the writing off the margins and above the art's lower ornaments.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(paper.left * k, (paper.height - paper.bottom) * k));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, art ? ImVec4(0, 0, 0, 0) : ImGui::GetStyleColorVec4(ImGuiCol_WindowBg));
  // The paper itself never scrolls: its art would stay behind while the writing slid off it.
  const bool open = BeginOwned(id,
                               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse,
                               topmost);
  if (art) {
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::GetWindowDrawList()->AddImage(art, at, ImVec2(at.x + size.x, at.y + size.y));
  }
  ImGui::SetCursorPosY(paper.top * k);
  return open;
}

float PaperScale(const Paper& paper) { return ImGui::GetWindowWidth() / paper.width; }

void PaperHeading(ImFont* font, const std::string& text, const Paper& paper, float titleLeft, float bodyTop) {
  const float k = PaperScale(paper);
  ImGui::SetCursorPosX(titleLeft * k);
  ImGui::PushFont(font);
  // The title line ends as far from the right edge as it begins from the left:
  // a heading longer than that is written smaller, off the paper's seal.
  FitText(text, (paper.width - 2 * titleLeft) * k);
  ImGui::TextUnformatted(text.c_str());
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), bodyTop * k));
}

void EndPaperPanel() {
  ImGui::End();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
}

void BeginPaperText(const char* id, float reserveBelow) {
  ImGui::PushStyleColor(ImGuiCol_ScrollbarBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrab, ImGui::GetStyleColorVec4(ImGuiCol_Separator));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrabHovered, ImGui::GetStyleColorVec4(ImGuiCol_Button));
  ImGui::PushStyleColor(ImGuiCol_ScrollbarGrabActive, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
  const float height = std::max(ImGui::GetContentRegionAvail().y - reserveBelow, ImGui::GetTextLineHeight());
  ImGui::BeginChild(id, ImVec2(0, height), false, ImGuiWindowFlags_NoBackground);
}

void EndPaperText() {
  ImGui::EndChild();
  ImGui::PopStyleColor(4);
}

float FitText(const std::string& text, float room) {
  const float width = ImGui::CalcTextSize(text.c_str()).x;
  if (width <= room) return width;
  ImGui::SetWindowFontScale(room / width);
  return ImGui::CalcTextSize(text.c_str()).x;
}

void Title(ImFont* font, const std::string& text) {
  ImGui::PushFont(font);
  const float avail = ImGui::GetContentRegionAvail().x;
  const float w = FitText(text, avail);
  ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(avail - w, 0.0f) / 2);
  ImGui::TextUnformatted(text.c_str());
  ImGui::SetWindowFontScale(1);
  ImGui::PopFont();
  // The rule under the heading stays within the writing, off the paper's border.
  const ImVec2 at(std::floor(ImGui::GetCursorScreenPos().x), std::floor(ImGui::GetCursorScreenPos().y));
  ImGui::GetWindowDrawList()->AddRectFilled(at, ImVec2(at.x + avail, at.y + 1), ImGui::GetColorU32(ImGuiCol_Separator));
  ImGui::Dummy(ImVec2(0, 1));
}

bool Button(const std::string& label, float width, bool focus) {
  const bool pressed = ImGui::Button(label.c_str(), ImVec2(width > 0 ? width : ImGui::GetContentRegionAvail().x, 0));
  if (focus) DefaultFocus();
  return pressed;
}

void Paragraph(const std::string& text) { ImGui::TextWrapped("%s", text.c_str()); }

void ScrolledParagraph(const char* id, const std::string& text, float mostHeight) {
  // A text that fits has no scroll bar, so it is measured on the box's whole width.
  const float wrap = ImGui::GetContentRegionAvail().x;
  const float height = ImGui::CalcTextSize(text.c_str(), text.c_str() + text.size(), false, wrap).y +
                       ImGui::GetStyle().ItemSpacing.y;
  ImGui::BeginChild(id, ImVec2(0, std::min(height, mostHeight)));
  ImGui::PushTextWrapPos(0);
  ImGui::TextUnformatted(text.c_str(), text.c_str() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::EndChild();
}

void RevealedParagraph(const engine::Label& label) {
  // Keep the panel's size steady while the text types out: measure the whole text.
  const ImVec2 start = ImGui::GetCursorPos();
  ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0, 0, 0, 0));
  Paragraph(label.text);
  ImGui::PopStyleColor();
  const ImVec2 end = ImGui::GetCursorPos();
  ImGui::SetCursorPos(start);
  Paragraph(label.Visible());
  ImGui::SetCursorPos(end);
}

void WarningSign(float lineHeight) {
  const float h = ImGui::GetTextLineHeight(), box = std::max(lineHeight, h);
  const ImVec2 at = ImGui::GetCursorScreenPos(), p(at.x, at.y + (box - h) / 2);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddTriangleFilled(ImVec2(p.x + h / 2, p.y + h * 0.04f), ImVec2(p.x + h, p.y + h * 0.94f),
                          ImVec2(p.x, p.y + h * 0.94f), kWarningSign);
  // The exclamation mark is drawn, not typed: it must not depend on the font.
  const float x = p.x + h / 2, stroke = std::max(1.5f, h * 0.12f);
  draw->AddRectFilled(ImVec2(x - stroke / 2, p.y + h * 0.34f), ImVec2(x + stroke / 2, p.y + h * 0.66f), IM_COL32_WHITE);
  draw->AddRectFilled(ImVec2(x - stroke / 2, p.y + h * 0.74f), ImVec2(x + stroke / 2, p.y + h * 0.74f + stroke),
                      IM_COL32_WHITE);
  ImGui::Dummy(ImVec2(h, box));
}

void WarningText(const std::string& text) {
  WarningSign();
  ImGui::SameLine(0, ImGui::GetStyle().ItemSpacing.x / 2);
  ImGui::PushStyleColor(ImGuiCol_Text, kWarningInk);
  Paragraph(text);
  ImGui::PopStyleColor();
}

}  // namespace app::views
