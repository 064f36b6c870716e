#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Platform.h"
#include "engine/Resources.h"

namespace app {

// Sound through SDL_mixer: each of the game's voices gets a mixer channel of its
// own, so the game can ask whether a voice still sounds. With no sound device
// the game plays on silently, and says so once. Stopped music fades out briefly
// and counts as playing until it is quiet.
class SdlAudio : public engine::IAudioOut {
 public:
  explicit SdlAudio(const engine::Resources& resources);
  ~SdlAudio() override;
  void PlaySound(const std::string& clip, float volume) override;
  void PlaySoundOn(uint64_t voice, const std::string& clip, float volume) override;
  bool IsVoicePlaying(uint64_t voice) const override;
  void PlayMusic(const std::string& clip, float volume, bool loop) override;
  void StopMusic() override;
  void SetMusicVolume(float volume) override;
  bool IsMusicPlaying() const override;
  // The player's own volumes over everything the game plays, from 0 to 1.
  void SetMasters(float sound, float music);
  bool IsOpen() const { return open_; }

 private:
  std::string Find(const std::string& clip);
  Mix_Chunk* Chunk(const std::string& clip);
  int ChannelOf(uint64_t voice);
  float musicVolume_ = 1, musicMaster_ = 1;
  const engine::Resources& resources_;
  bool subsystem_ = false, open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;
  std::unordered_map<uint64_t, int> channels_;
  Mix_Music* music_ = nullptr;
  std::set<std::string> unplayable_;  // missing or unreadable: silent, and logged once
};

// The silent, offline platform of headless runs and screenshots.
class SilentAudio : public engine::IAudioOut {
 public:
  void PlaySound(const std::string&, float) override {}
  void PlayMusic(const std::string&, float, bool) override {}
  void StopMusic() override {}
  void SetMusicVolume(float) override {}
  bool IsMusicPlaying() const override { return false; }
};

}  // namespace app
