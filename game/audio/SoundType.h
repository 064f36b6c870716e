/*
 * Names the sounds that callers request; LevelAudio::SetClip turns each into a clip.
 */
#pragma once

namespace game {

enum class SoundType {
  YesReaction,
  NoReaction,
  Click,
  ClickBubble,
  ClickDecline,
  ClickTiny,
  Attack,
  ShowOffer,
  CloseNewspaper,
  FlipNewspaper,
  PushTable,
  ClickNuclearButton,
  Explosion,
  Keyboard,
};

}  // namespace game
