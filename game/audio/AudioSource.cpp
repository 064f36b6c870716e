/*
 * Passes a voice's clip to the platform's audio out; without one, Play does nothing and isPlaying
 * is false.
 */
#include "game/audio/AudioSource.h"

namespace game {

void AudioSource::Play() {
  if (auto* out = engine::Runtime::Current().platform.audio) out->PlaySoundOn(gameObject().id(), clip, volume);
}

bool AudioSource::isPlaying() const {
  const auto* out = engine::Runtime::Current().platform.audio;
  return out && out->IsVoicePlaying(gameObject().id());
}

}  // namespace game
