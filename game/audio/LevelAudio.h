#pragma once
#include <string>
#include <vector>

#include "game/audio/AudioController.h"

namespace game {

// The effects player: short interface and game sounds by kind, the same player
// from the first scene to the last.
class LevelAudio : public AudioController {
  Z_COMPONENT(LevelAudio)
 public:
  // The effects player, or null (logged) when none exists.
  static LevelAudio* instance();

  std::vector<std::string> yesSoundMale, noSoundMale, yesSoundFemale, noSoundFemale;
  std::vector<std::string> yesSound, noSound, showOffer, keyboard;
  std::string clickSound, clickDeclineSound, clickTiny, clickBubbleSound, pushTable, clickNuclearButton, attack,
      explosion, openNews, turnThePage;

  // The ruler's voice: a ruler woman speaks with the female sets, anyone else with the male ones.
  void SetVoice();
  // The clip of a kind; a set picks one of its clips at random; an unknown kind has none.
  std::string SetClip(SoundType type) override;

 protected:
  void Awake() override;
  void Start() override;
};

// Plays a sound kind through the effects player, if there is one.
void PlaySound(SoundType type);

}  // namespace game
