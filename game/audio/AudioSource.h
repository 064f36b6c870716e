#pragma once
#include <string>

#include "engine/Runtime.h"

namespace game {

// One voice: a clip at a volume, sounding through the program's audio out. The
// voice is numbered after its object, so the out can tell voices apart.
class AudioSource : public engine::Component {
  Z_COMPONENT(AudioSource)
 public:
  std::string clip;
  float volume = 1;

  void Play();
  bool isPlaying() const;
};

}  // namespace game
