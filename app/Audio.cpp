#include "app/Audio.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"

namespace app {

namespace {
// Sounds the game does not place on a voice of its own share this one; the
// game's voices are numbered after its objects, which start at 1.
constexpr uint64_t kSharedVoice = 0;
// Music that is turned off or switched away dies down over this long instead of
// breaking off mid-bar.
constexpr int kMusicFadeMs = 400;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
}  // namespace

SdlAudio::SdlAudio(const engine::Resources& resources) : resources_(resources) {
  // Whatever fails on the way to a sound device is one line in the log, and the game plays on silently.
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_ || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    engine::Log::Warning(std::string("No sound device (") + SDL_GetError() + "); the game plays silently");
    return;
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(0);
  open_ = true;
  engine::Log::Info(std::string("Sound plays through the ") + SDL_GetCurrentAudioDriver() + " driver");
}

SdlAudio::~SdlAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudio::Find(const std::string& clip) {
  for (const char* extension : {".ogg", ".wav"}) {
    const std::string path = resources_.FullPath(clip + extension);
    if (!path.empty()) return path;
  }
  if (unplayable_.insert(clip).second) engine::Log::Warning("Sound " + clip + " is missing from the assets");
  return {};
}

// A clip is read once; one that is missing or unreadable stays silent, logged the first time.
Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it == chunks_.end()) {
    const std::string path = Find(clip);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!path.empty() && !chunk) engine::Log::Warning("Sound " + path + " could not be loaded: " + Mix_GetError());
    it = chunks_.emplace(clip, chunk).first;
  }
  return it->second;
}

// The mixer grows by a channel for every voice the game adds; the game never drops one.
int SdlAudio::ChannelOf(uint64_t voice) {
  auto it = channels_.find(voice);
  if (it != channels_.end()) return it->second;
  const int channel = static_cast<int>(channels_.size());
  Mix_AllocateChannels(channel + 1);
  channels_.emplace(voice, channel);
  return channel;
}

void SdlAudio::PlaySound(const std::string& clip, float volume) { PlaySoundOn(kSharedVoice, clip, volume); }

void SdlAudio::PlaySoundOn(uint64_t voice, const std::string& clip, float volume) {
  if (!open_) return;
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  const int channel = ChannelOf(voice);
  Mix_Volume(channel, MixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, 0) < 0)
    engine::Log::Warning("Sound " + clip + " could not be played: " + Mix_GetError());
}

bool SdlAudio::IsVoicePlaying(uint64_t voice) const {
  if (!open_) return false;
  const auto it = channels_.find(voice);
  return it != channels_.end() && Mix_Playing(it->second) != 0;
}

void SdlAudio::PlayMusic(const std::string& clip, float volume, bool loop) {
  if (!open_ || unplayable_.count(clip)) return;
  const std::string path = Find(clip);
  if (path.empty()) return;
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(path.c_str());
  if (!music_) {
    // Said once: the watcher comes back to a broken track every few seconds.
    engine::Log::Warning("Music " + path + " could not be loaded: " + Mix_GetError());
    unplayable_.insert(clip);
    return;
  }
  SetMusicVolume(volume);
  Mix_PlayMusic(music_, loop ? -1 : 0);
}

void SdlAudio::StopMusic() {
  if (open_) Mix_FadeOutMusic(kMusicFadeMs);
}

void SdlAudio::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  if (open_) Mix_VolumeMusic(MixerVolume(musicVolume_ * musicMaster_));
}

void SdlAudio::SetMasters(float sound, float music) {
  musicMaster_ = music;
  SetMusicVolume(musicVolume_);
  if (open_) Mix_MasterVolume(MixerVolume(sound));
}

bool SdlAudio::IsMusicPlaying() const { return open_ && Mix_PlayingMusic(); }

}  // namespace app
