/*
 * Gives each sound request a voice and starts the clip on it. A request by kind becomes a clip
 * name through SetClip, which a subclass overrides, and then goes through VoiceForNextSound to an
 * AudioSource. A subclass should stop when SetUp returns false, since that player is on its way
 * out and has no voices.
 */
#include "game/audio/AudioController.h"

#include <algorithm>

#include "engine/Log.h"

namespace game {

bool AudioController::SetUp() {
  auto& runtime = engine::Runtime::Current();
  scene = runtime.scene().name();
  engine::Log::Info("AudioController Awake " + std::to_string(gameObject().id()));
  const auto players = runtime.FindObjectsOfType<AudioController>();
  // The count includes this player, so one is normal; comparing type names lets players of
  // different kinds live side by side.
  const auto sameKind = std::count_if(players.begin(), players.end(),
                                      [this](const AudioController* p) { return p->TypeName() == TypeName(); });
  if (sameKind > 1) {
    engine::Log::Info(std::string(TypeName()) + " of scene " + scene + " finds another already playing; it removes itself");
    runtime.scene().Destroy(gameObject());
    return false;
  }
  audioSources = {OwnVoice()};
  freeAudioSource = audioSources.front();
  return true;
}

AudioSource* AudioController::OwnVoice() {
  auto* own = gameObject().GetComponent<AudioSource>();
  return own ? own : gameObject().AddComponent<AudioSource>();
}

AudioSource* AudioController::VoiceForNextSound() {
  if (!freeAudioSource) {
    engine::Log::Warning(gameObject().name + " had no free voice; it takes its own");
    freeAudioSource = OwnVoice();
    if (audioSources.empty()) audioSources.push_back(freeAudioSource);
  }
  if (!freeAudioSource->isPlaying()) return freeAudioSource;
  const auto idle = std::find_if(audioSources.begin(), audioSources.end(), [](const AudioSource* v) { return !v->isPlaying(); });
  if (idle != audioSources.end()) {
    freeAudioSource = *idle;
  } else {
    // A voice is told apart by its object's id, so an extra voice needs its own object. With two
    // voices both playing, this adds a third.
    auto& child = gameObject().scene().CreateObject("Audio Source", &gameObject());
    freeAudioSource = child.AddComponent<AudioSource>();
    audioSources.push_back(freeAudioSource);
  }
  return freeAudioSource;
}

void AudioController::Play(const std::string& clip) {
  // A kind without a clip is silence, and silence needs no voice.
  if (clip.empty()) return;
  AudioSource* voice = VoiceForNextSound();
  voice->clip = clip;
  voice->volume = volume;
  voice->Play();
}

void AudioController::PlayWithDelay(SoundType type, double delay) { StartRoutine(PlayLater(type, delay)); }

engine::Routine AudioController::PlayLater(SoundType type, double delay) {
  // The kind becomes a clip only after the wait, so the choice reflects that moment.
  co_await engine::WaitForSeconds{delay};
  Play(type);
}

}  // namespace game
