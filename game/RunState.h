#pragma once

namespace game {

// What outlives a component lives in class-wide fields, each kept for one of
// two spans. A run is one reign, from a level's first frame to the next level;
// the program keeps the rest (string tables, settings mirrored from the
// preferences, the ruler's gender, the game's configuration) from start to
// quit.

// Everything that belongs to a run, back to how the first level of the program
// finds it. The level calls it as it is built, so "Play again" starts as fresh
// as the first game; test fixtures reach it through ResetProgram.
void ResetRun();

// A fresh start of the program: the run's state and what the program keeps
// between levels. Every new runtime of the game (the program's, each test's)
// starts from it.
void ResetProgram();

}  // namespace game
