#pragma once

namespace game {

// A window that keeps texts it put together itself (a count, a name, a table)
// composes them again when the ruler changes the language, so nothing open stays
// in the old one.
class Relabelled {
 public:
  virtual ~Relabelled() = default;
  virtual void Relabel() = 0;
};

// Every window of the scene that keeps such texts, relabelled at once.
void RelabelOpenWindows();

}  // namespace game
