#pragma once
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/audio/SoundType.h"

namespace game {

// The effects player: short interface and game sounds by kind. The program mixes
// overlapping sounds on as many voices as it needs.
class LevelAudio : public engine::Component {
  Z_COMPONENT(LevelAudio)
 public:
  // The effects player, or null (logged) when none exists.
  static LevelAudio* instance();

  float volume = 1;
  std::vector<std::string> yesSoundMale, noSoundMale, yesSoundFemale, noSoundFemale;
  std::vector<std::string> yesSound, noSound, showOffer, keyboard;
  std::string clickSound, clickDeclineSound, clickTiny, clickBubbleSound, pushTable, clickNuclearButton, attack,
      explosion, openNews, turnThePage;

  void Play(SoundType type);
  void Play(const std::string& clip);
  void PlayWithDelay(SoundType type, double delay);
  void SetVolume(float value) { volume = value; }
  void SetVoice();
  // The clip of a kind; sets pick one of their clips at random.
  std::string SetClip(SoundType type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine PlayLater(SoundType type, double delay);
};

// Plays a sound kind through the level's effects player, if there is one.
void PlaySound(SoundType type);

}  // namespace game
