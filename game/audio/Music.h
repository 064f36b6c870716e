#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

// The music player: random tracks one after another while music is on, the same
// player from the first scene to the last.
class Music : public engine::AutoCleanupSingleton<Music> {
  Z_COMPONENT(Music)
 public:
  std::vector<std::string> tracks;
  static inline int isSoundEnabled = 0;  // the "music" preference: 0 plays, 1 is off
  int position = 0;
  static constexpr double intervalCheckMusic = 4.5;  // real seconds

  // Reads the "music" preference: music off stops the track at once, music on
  // starts one at once if none plays; the watcher then looks again every interval.
  static void CheckSound();
  // Steps through the tracks, round at both ends; only while music is on.
  void SwitchTrack(int delta);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Apply();
  void PlayTrack(int index);
  void CheckTrack();
  engine::Routine Watcher();
  engine::RoutineHandle watcher_;
};

}  // namespace game
