/*
 * Switches a picture's frame and content together, and lets a click toggle a painting's name plate
 * before it reaches the gallery's picker.
 */
#include "game/chronicle/Picture.h"

namespace game {

void Picture::SetImage(const std::string& sprite) {
  image = sprite;
  Show();
}

void Picture::Show() {
  frame.Show();
  content.Show();
}

void Picture::Hide() {
  frame.Hide();
  content.Hide();
}

void Picture::TryToShow() {
  if (!image.empty()) Show();
}

void Picture::ClickPainting() {
  if (hasTitle) {
    if (titlePlate.shown)
      HideTitle();
    else
      ShowTitle();
  }
  if (auto* gallery = PaintingsController::Instance()) gallery->ClickSelect();
}

void Picture::ShowTitle() {
  if (!hasTitle) return;
  // Read afresh at each showing, so calling this with the plate already up renews the name.
  title.text = painting ? painting->GetName() : "";
  titlePlate.Show();
}

}  // namespace game
