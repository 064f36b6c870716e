/*
 * Shows a window for a received painting and removes its object after closing. Show keeps the
 * painting's key and sprite, so Relabel can build the title again in another language without the
 * Painting itself.
 */
#include "game/ui/PaintingRecievedMenu.h"

#include "game/chronicle/PaintingsController.h"
#include "game/persistence/Localization.h"

namespace game {

PaintingRecievedMenu* PaintingRecievedMenu::Top() {
  const auto open = engine::Runtime::Current().FindObjectsOfType<PaintingRecievedMenu>();
  // Searched from the back, because the newest window is expected last.
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->window.shown) return *it;
  return nullptr;
}

void PaintingRecievedMenu::Show(const Painting& painting) {
  paintingKey = painting.keyName;
  art = painting.sprite;
  Relabel();
  window.Show();
}

void PaintingRecievedMenu::Relabel() {
  title.text = Localization::GetLocalized("paintings_recieved") + ": " + Painting{.keyName = paintingKey}.GetName();
}

void PaintingRecievedMenu::Close() {
  // A second click in the moment before the object goes must not close it twice.
  if (!window.shown) return;
  window.Hide();
  gameObject().scene().Destroy(gameObject(), kCloseDelay);
}

}  // namespace game
