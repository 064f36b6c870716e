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

// A thing of the world that keeps its own name in the language it was given
// (a character, a state's currency, businesses and epidemics) names itself again
// before any window reads it.
class Renamed {
 public:
  virtual ~Renamed() = default;
  virtual void Rename() = 0;
};

// Every name of the scene given again, then every window that keeps texts
// relabelled, at once.
void RelabelOpenWindows();

}  // namespace game
