#pragma once
#include "engine/Scene.h"

namespace game {

// Puts the effects player and the music player into a scene unless they already
// play from an earlier one. Once started they outlive every scene load, so the
// first scene of the program that calls this keeps them for the whole run.
void AddAudioPlayers(engine::Scene& scene);

}  // namespace game
