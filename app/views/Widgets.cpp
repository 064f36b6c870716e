#include "app/views/Widgets.h"

namespace app::views {

float Scale() { return ImGui::GetIO().FontGlobalScale * (ImGui::GetFontSize() / 19.0f); }

bool BeginPanel(const char* id, float width, bool dim, bool topmost) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  if (dim) ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), display, IM_COL32(20, 16, 12, 120));
  const float w = std::min(width * Scale(), display.x - 20);
  ImGui::SetNextWindowPos(ImVec2(display.x / 2, display.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(w, 0), ImGuiCond_Always);
  if (topmost) ImGui::SetNextWindowFocus();
  return ImGui::Begin(id, nullptr,
                      ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                          ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                          ImGuiWindowFlags_AlwaysAutoResize);
}

void EndPanel() { ImGui::End(); }

bool BeginPaperPanel(const char* id, const Paper& paper, float width, ImTextureID art, bool topmost) {
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), display, IM_COL32(20, 16, 12, 120));
  // As large as asked, but never taller than the screen: the art keeps its shape.
  float w = std::min(width * Scale(), display.x - 20);
  w = std::min(w, (display.y - 20) * paper.width / paper.height);
  const float k = w / paper.width;
  ImGui::SetNextWindowPos(ImVec2(display.x / 2, display.y / 2), ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(w, paper.height * k), ImGuiCond_Always);
  if (topmost) ImGui::SetNextWindowFocus();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(paper.left * k, paper.top * k));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  ImGui::PushStyleColor(ImGuiCol_WindowBg, art ? ImVec4(0, 0, 0, 0) : ImGui::GetStyleColorVec4(ImGuiCol_WindowBg));
  const bool open = ImGui::Begin(id, nullptr,
                                 ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                                     ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                                     ImGuiWindowFlags_NoScrollbar);
  if (art) {
    const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
    ImGui::GetWindowDrawList()->AddImage(art, at, ImVec2(at.x + size.x, at.y + size.y));
  }
  return open;  // the writing areas are symmetric: the left margin serves the right one too
}

void PaperHeading(ImFont* font, const std::string& text, const Paper& paper, float titleLeft, float bodyTop) {
  const float k = ImGui::GetWindowWidth() / paper.width;
  ImGui::SetCursorPosX(titleLeft * k);
  ImGui::PushFont(font);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopFont();
  ImGui::SetCursorPosY(std::max(ImGui::GetCursorPosY(), bodyTop * k));
}

void EndPaperPanel() {
  ImGui::End();
  ImGui::PopStyleColor();
  ImGui::PopStyleVar(2);
}

void Title(ImFont* font, const std::string& text) {
  ImGui::PushFont(font);
  const float w = ImGui::CalcTextSize(text.c_str()).x;
  const float avail = ImGui::GetContentRegionAvail().x;
  if (w < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - w) / 2);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopFont();
  ImGui::Separator();
}

bool Button(const std::string& label, float width, bool focus) {
  if (focus && ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  return ImGui::Button(label.c_str(), ImVec2(width > 0 ? width : ImGui::GetContentRegionAvail().x, 0));
}

void Paragraph(const std::string& text) {
  ImGui::TextWrapped("%s", text.c_str());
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

}  // namespace app::views
