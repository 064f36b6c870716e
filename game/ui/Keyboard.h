#pragma once
#include <array>

#include "engine/Input.h"

namespace game {

// The desktop keys the game answers to itself. Enter and Space press the focused
// button of the window on top, which is the interface's business, not ours.
enum class Key {
  Escape,
  Left,
  Right,
  Up,
  Down,
  ZoomIn,
  ZoomOut,
  Decline,
  Accept,
  Politics,
  Compass,
  // The windows behind the level's edge buttons.
  Office,
  Diary,
  Notes,
  Business,
  World,
  Count
};

// One key press goes to one owner: the screen on top when the key went down. The
// card answers to its keys; the map pans and zooms only by keys pressed while it
// lay on top, and lets go of them as soon as anything covers it, so a key that
// answered a card never scrolls the map on its way up.
class Keyboard {
 public:
  void Press(Key key);
  void Release(Key key);
  // The map's share of the keys held this frame.
  void Feed(engine::Input& input);

 private:
  void PressPolitics(Key key);
  void OpenWindow(Key key);
  bool Held(Key key) const { return mapHolds_[static_cast<size_t>(key)]; }
  std::array<bool, static_cast<size_t>(Key::Count)> mapHolds_{};
};

// Esc does one thing to the screen on top: closes it if a player may close it,
// lets go of the map's selection, or else pauses and resumes.
void PressEscape();

}  // namespace game
