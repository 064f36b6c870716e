#pragma once
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen. Positions are screen pixels, origin top left, y down.
struct Touch {
  int64_t id = 0;
  Vec2 position;
  Vec2 deltaPosition;  // how far it moved since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum MouseButton { MouseLeft = 0, MouseRight = 1, MouseMiddle = 2 };

// What the player's hands did this frame, as plain data. The program fills it
// before the frame runs; the game only reads it (tests write it by hand).
struct Input {
  Vec2 pointerPosition;             // the mouse, or the first finger, in screen pixels
  bool buttonHeld[3] = {};          // down now
  bool buttonPressed[3] = {};       // went down this frame
  bool buttonReleased[3] = {};      // came up this frame
  float wheel = 0;                  // wheel steps this frame, positive away from the player
  std::vector<Touch> touches;       // fingers on the screen, in the order they came
  bool pointerOverInterface = false;  // a panel or button lies under the pointer
  Vec2 pan;                         // keyboard panning held this frame, each axis in [-1, 1]
  float zoom = 0;                   // keyboard zoom held this frame: positive in, negative out
  int screenWidth = 0, screenHeight = 0;  // the pixels the positions above are counted in

  // Forgets this frame's edges: presses, releases, the wheel, finished fingers.
  void BeginFrame() {
    for (int i = 0; i < 3; ++i) buttonPressed[i] = buttonReleased[i] = false;
    wheel = 0;
    pan = {};
    zoom = 0;
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches) {
      t.phase = TouchPhase::Stationary;
      t.deltaPosition = {};
    }
  }
};

}  // namespace engine
