#include "game/audio/Music.h"

#include "engine/Log.h"

namespace game {

void Music::Awake() {
  AutoCleanupSingleton::Awake();
  if (gameObject().IsDestroyed()) return;
  tracks = engine::Runtime::Current().templates.Values("Music").Get("tracks", tracks);
  if (tracks.empty()) engine::Log::Warning("No music tracks are listed; the music stays silent");
}

void Music::Start() {
  engine::Runtime::Current().DontDestroyOnLoad(gameObject());
  Apply();
}

void Music::CheckSound() {
  if (auto* music = engine::Runtime::Current().FindObjectOfType<Music>())
    music->Apply();
  else
    isSoundEnabled = engine::Runtime::Current().prefs.GetInt("music");
}

void Music::Apply() {
  auto& runtime = engine::Runtime::Current();
  isSoundEnabled = runtime.prefs.GetInt("music");
  if (isSoundEnabled == 0) {
    // The watcher looks before it waits: music that is on is heard now, not an
    // interval later, and a read that finds a track playing leaves it alone.
    StopRoutine(watcher_);
    watcher_ = StartRoutine(Watcher());
  } else if (auto* out = runtime.platform.audio) {
    out->StopMusic();
  }
}

void Music::PlayTrack(int index) {
  auto* out = engine::Runtime::Current().platform.audio;
  if (!out || tracks.empty()) return;
  position = index;
  out->PlayMusic(tracks[static_cast<size_t>(index)], 1.0f, false);
}

// Music on and nothing playing: a random track; music off: silence.
void Music::CheckTrack() {
  auto& runtime = engine::Runtime::Current();
  auto* out = runtime.platform.audio;
  if (!out) return;
  if (isSoundEnabled == 0 && !out->IsMusicPlaying() && !tracks.empty())
    PlayTrack(runtime.cosmetic.Range(0, static_cast<int>(tracks.size())));
  else if (isSoundEnabled == 1)
    out->StopMusic();
}

engine::Routine Music::Watcher() {
  for (;;) {
    CheckTrack();
    co_await engine::WaitForSecondsRealtime{intervalCheckMusic};
  }
}

void Music::SwitchTrack(int delta) {
  if (isSoundEnabled != 0 || tracks.empty()) return;
  int next = position + delta;
  if (next >= static_cast<int>(tracks.size())) next = 0;
  if (next < 0) next = static_cast<int>(tracks.size()) - 1;
  PlayTrack(next);
}

}  // namespace game
