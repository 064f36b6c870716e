#pragma once
#include <string>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/ui/Relabelled.h"

namespace game {

// The window that hands the player a painting he has just won. It lives only
// until he closes it.
struct Painting;

class PaintingRecievedMenu : public engine::Component, public Relabelled {
  Z_COMPONENT(PaintingRecievedMenu)
 public:
  static constexpr double kCloseDelay = 0.1;

  engine::Panel window;
  engine::Label title;
  std::string art;          // the painting's sprite
  std::string paintingKey;  // which painting, for its name

  // The newest window still open: two paintings won at once are closed one by one.
  static PaintingRecievedMenu* Top();

  void Show(const Painting& painting);
  void Relabel() override;
  // Takes the window off the screen at once; the object goes a moment later.
  void Close();
};

}  // namespace game
