#pragma once
#include <optional>
#include <string>

#include "engine/Widgets.h"
#include "game/chronicle/PaintingsController.h"

namespace game {

// A framed picture on the office wall: the frame, what it holds and, for a
// painting, the brass plate with its name.
class Picture {
 public:
  explicit Picture(bool withTitle = false) : hasTitle(withTitle) {}

  engine::Panel frame, content;
  std::string image;  // the content's sprite; empty while the frame holds nothing
  bool hasTitle;
  engine::Panel titlePlate;
  engine::Label title;
  std::optional<Painting> painting;

  void SetImage(const std::string& sprite);
  void SetPainting(const Painting& shown) { painting = shown; }
  void Show();
  void Hide();
  // An empty frame stays off the wall.
  void TryToShow();
  // A click on the painting names it (or takes the name away) and opens or closes the picker.
  void ClickPainting();
  void ShowTitle();
  void HideTitle() { titlePlate.Hide(); }
};

}  // namespace game
