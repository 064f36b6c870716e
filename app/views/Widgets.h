#pragma once
#include <imgui.h>

#include <string>

#include "engine/Widgets.h"

namespace app::views {

// A centred paper panel over a dimmed screen.
// A topmost panel stays above every other one while it is open (it wants an answer first).
bool BeginPanel(const char* id, float width, bool dim = true, bool topmost = false);
void EndPanel();
void Title(ImFont* font, const std::string& text);
// A wide button; the first one of a panel takes the keyboard focus.
bool Button(const std::string& label, float width = 0, bool focus = false);
void Paragraph(const std::string& text);
void RevealedParagraph(const engine::Label& label);
float Scale();

}  // namespace app::views
