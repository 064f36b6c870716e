#pragma once
#include <imgui.h>

#include <string>

#include "engine/Widgets.h"

namespace app::views {

// A centred paper panel over a dimmed screen.
// A topmost panel stays above every other one while it is open (it wants an answer first).
bool BeginPanel(const char* id, float width, bool dim = true, bool topmost = false);
void EndPanel();

// A panel drawn on one of the game's paper pieces (card, notice board, report,
// announcement): it keeps the art's proportions, and its contents stay inside
// the art's writing area, given in the art's own pixels.
struct Paper {
  const char* sprite;
  float width, height;                     // the art's size
  float left, top;                         // the writing area's margins (the right one mirrors the left)
};
inline constexpr Paper kCard{"card_frame", 360, 480, 32, 30};
inline constexpr Paper kBoard{"board_frame", 480, 300, 40, 40};
inline constexpr Paper kReport{"report_frame", 480, 360, 30, 22};
inline constexpr Paper kAnnouncement{"end_message", 480, 300, 44, 64};
bool BeginPaperPanel(const char* id, const Paper& paper, float width, ImTextureID art, bool topmost = false);
void EndPaperPanel();
// A heading written where the paper has its title line, then the body starts
// where the paper's writing begins (both in the art's pixels).
void PaperHeading(ImFont* font, const std::string& text, const Paper& paper, float titleLeft, float bodyTop);
void Title(ImFont* font, const std::string& text);
// A wide button; the first one of a panel takes the keyboard focus.
bool Button(const std::string& label, float width = 0, bool focus = false);
void Paragraph(const std::string& text);
void RevealedParagraph(const engine::Label& label);
float Scale();

}  // namespace app::views
