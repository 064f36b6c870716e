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
  ImGui::PushTextWrapPos(0);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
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
