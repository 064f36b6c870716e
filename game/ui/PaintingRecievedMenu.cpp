#include "game/ui/PaintingRecievedMenu.h"

namespace game {

PaintingRecievedMenu* PaintingRecievedMenu::Top() {
  const auto open = engine::Runtime::Current().FindObjectsOfType<PaintingRecievedMenu>();
  for (auto it = open.rbegin(); it != open.rend(); ++it)
    if ((*it)->window.shown) return *it;
  return nullptr;
}

void PaintingRecievedMenu::Show(const std::string& name, const std::string& sprite) {
  title.text = name;
  art = sprite;
  window.Show();
}

void PaintingRecievedMenu::Close() {
  // A second click in the moment before the object goes must not close it twice.
  if (!window.shown) return;
  window.Hide();
  gameObject().scene().Destroy(gameObject(), kCloseDelay);
}

}  // namespace game
