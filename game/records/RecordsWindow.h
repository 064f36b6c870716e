#pragma once
#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/audio/LevelAudio.h"

namespace game {

// A window of the player's records (the achievements, the hall of fame): made
// each time it is opened and gone when it is closed, so every visit reads the
// records as they stand. One of a kind is open at a time.
template <class T>
class RecordsWindow : public engine::Component {
 public:
  engine::Panel window;

  static T* Find() {
    for (auto* open : engine::Runtime::Current().FindObjectsOfType<T>())
      if (open->window.shown) return open;
    return nullptr;
  }
  static T* Open() {
    if (T* open = Find()) return open;
    T* made = engine::Runtime::Current().scene().CreateObject(std::string(T::kTypeName)).template AddComponent<T>();
    // Read through this class: the window's own Read is no business of anyone else's.
    static_cast<RecordsWindow*>(made)->Read();
    made->window.Show();
    return made;
  }
  void ClickClose() {
    // A second click in the moment before the object goes must not close it twice.
    if (!window.shown) return;
    PlaySound(SoundType::ClickDecline);
    window.Hide();
    gameObject().scene().Destroy(gameObject());
  }

 protected:
  virtual void Read() = 0;
};

}  // namespace game
