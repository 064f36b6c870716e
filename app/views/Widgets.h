#pragma once
#include <imgui.h>

#include <initializer_list>
#include <string>

#include "app/views/Views.h"
#include "engine/Widgets.h"

namespace app::views {

// The HUD strip keeps the top of the screen to itself: panels are laid out below
// `bottom` (screen pixels), so the figures stay in sight while the player reads.
void ReserveTop(float bottom);

// A small window of buttons at the map's edge (`at`, in screen pixels); like the
// HUD strip it may be clicked while the map or the card lies on top.
void BeginEdgeWindow(const char* id, ImVec2 at);
// The lower edge of a window drawn already this frame (screen pixels), or 0 when it
// is not: the buttons at the map's edge line up under one another by it.
float BottomOf(const char* window);
// A text button alone at the map's left edge, under the lowest of the windows in
// `above` drawn already this frame, saying on hover what it opens; whether it was clicked.
bool EdgeButton(const char* id, const std::string& label, const std::string& tooltip,
                std::initializer_list<const char*> above, float scale);

// A centred paper panel over a dimmed screen.
// A topmost panel is the screen on top: it takes the keys and clicks and stays in
// front; any other panel can be seen but not touched.
bool BeginPanel(const char* id, float width, bool dim = true, bool topmost = false);
void EndPanel();

// A panel drawn on one of the game's paper pieces (card, notice board, report,
// announcement): it keeps the art's proportions, and its contents stay inside
// the art's writing area, given in the art's own pixels.
struct Paper {
  const char* sprite;
  float width, height;  // the art's size
  float left, top;      // where the writing begins (the right margin mirrors the left one)
  float bottom;         // where it must end: below lie the art's rules and ornaments
};
inline constexpr Paper kCard{"card_frame", 360, 480, 32, 30, 452};
inline constexpr Paper kBoard{"board_frame", 480, 300, 36, 72, 262};
inline constexpr Paper kReport{"report_frame", 480, 360, 30, 22, 326};
inline constexpr Paper kAnnouncement{"end_message", 480, 300, 44, 76, 268};
// The art is drawn at the largest size it is rasterised at that fits the room,
// pixel for pixel: a scaled copy costs the software renderer many times more,
// and a panel that a soldier walks under is then drawn again only where he walks.
bool BeginPaperPanel(const char* id, const Paper& paper, float width, const SpriteLookup& sprite,
                     bool topmost = false);
void EndPaperPanel();
// The art's pixels to the panel's: multiply by this.
float PaperScale(const Paper& paper);
// A heading written where the paper has its title line, then the body starts
// where the paper's writing begins (both in the art's pixels).
void PaperHeading(ImFont* font, const std::string& text, const Paper& paper, float titleLeft, float bodyTop);
// The text of a paper, from here down to `reserveBelow` above the writing's end;
// a text too long for it scrolls there, so what comes below stays on the paper.
void BeginPaperText(const char* id, float reserveBelow);
void EndPaperText();

// A centred heading and its rule; a heading too long for the line is written smaller.
void Title(ImFont* font, const std::string& text);
// Writes smaller, through the window's font scale, where `text` is wider than
// `room`, and answers the width it then takes; set the scale back to 1 after writing.
float FitText(const std::string& text, float room);
// A wide button; the one with `focus` is the one Enter presses when its panel comes on top.
bool Button(const std::string& label, float width = 0, bool focus = false);
void Paragraph(const std::string& text);
void RevealedParagraph(const engine::Label& label);
// A long text in a box as tall as the text, but no taller than `mostHeight`: the rest scrolls.
void ScrolledParagraph(const char* id, const std::string& text, float mostHeight);
// Bad news reads in red and carries a warning sign, so colour is never its only mark.
inline constexpr ImU32 kWarningSign = IM_COL32(214, 40, 28, 255);
inline const ImVec4 kWarningInk{0.62f, 0.09f, 0.06f, 1};
// The sign sits centred on a line `lineHeight` tall (a line of text by default).
void WarningSign(float lineHeight = 0);
void WarningText(const std::string& text);
float Scale();

}  // namespace app::views
