#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"

namespace game {

// Types a text out into a label one character every 0.018 s of game time, or
// shows it at once when the player turned letter-by-letter off. Run it on the
// component that owns the label.
engine::Routine RevealText(engine::Label& label, std::string text);

constexpr double kRevealStep = 0.018;

}  // namespace game
