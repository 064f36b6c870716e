#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/audio/AudioSource.h"
#include "game/audio/SoundType.h"

namespace game {

// Plays sounds by kind on a pool of voices that grows whenever every voice is
// busy, so a click never cuts short the explosion before it. The pool is never
// shortened: a burst of sounds costs its voices once.
class AudioController : public engine::Component {
 public:
  std::vector<AudioSource*> audioSources;  // the first is the object's own voice
  AudioSource* freeAudioSource = nullptr;  // the voice the next sound tries first
  float volume = 1;
  std::string scene;  // the scene that was open when the player was made

  void Play(SoundType type) { Play(SetClip(type)); }
  void Play(const std::string& clip);
  // Plays after `delay` seconds of game time, which stands still while the game is paused.
  void PlayWithDelay(SoundType type, double delay);
  void SetVolume(float value) { volume = value; }
  virtual std::string SetClip(SoundType) { return {}; }

 protected:
  // Logs the player's arrival, removes a second player of the same kind and sets
  // up the voices; false when this one removed itself.
  bool SetUp();

 private:
  AudioSource* OwnVoice();
  AudioSource* VoiceForNextSound();
  engine::Routine PlayLater(SoundType type, double delay);
};

}  // namespace game
