#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// The music player: random tracks one after another while music is on.
class Music : public engine::AutoCleanupSingleton<Music> {
  Z_COMPONENT(Music)
 public:
  std::vector<std::string> tracks;
  static inline int isSoundEnabled = 0;  // the "music" preference: 0 plays, 1 is off
  int position = 0;
  static constexpr double intervalCheckMusic = 4.5;

  // Applies the "music" preference to the music object of the scene, if any.
  static void CheckSound();
  void SwitchTrack(int delta);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Apply();
  void PlayTrack(int index);
  engine::Routine Watcher();
  engine::RoutineHandle watcher_;
};

}  // namespace game
