/*
 * Maps sound kinds to clip names taken from the "LevelAudio" template values. PlaySound finds the
 * player and calls Play, which asks SetClip for a name and sounds it on a pooled voice. Awake
 * fills the clip sets first, and Start then picks the ruler's voice from them and keeps the object
 * across scene loads.
 */
#include "game/audio/LevelAudio.h"

#include "engine/Log.h"
#include "game/core/Player.h"

namespace game {

namespace {
std::vector<std::string> Clips(const engine::TemplateValues& v, const char* key) {
  return v.Get(key, std::vector<std::string>{});
}
std::string Clip(const engine::TemplateValues& v, const char* key) { return v.Get(key, ""); }

// Which clip of a set plays is a matter of taste, never of the reign: the cosmetic chance picks it.
std::string Pick(const std::vector<std::string>& set) {
  if (set.empty()) return {};
  // The size is an exclusive upper bound: three clips give Range(0, 3), so the index is 0, 1 or 2.
  return set[static_cast<size_t>(engine::Runtime::Current().cosmetic.Range(0, static_cast<int>(set.size())))];
}
}  // namespace

LevelAudio* LevelAudio::instance() {
  auto* found = engine::Runtime::Current().FindObjectOfType<LevelAudio>();
  if (!found) engine::Log::Error("LevelAudio is null");
  return found;
}

// Searches directly rather than through instance(), so a scene without the effects player stays
// silent and logs no error.
void PlaySound(SoundType type) {
  if (auto* audio = engine::Runtime::Current().FindObjectOfType<LevelAudio>()) audio->Play(type);
}

void LevelAudio::Awake() {
  if (!SetUp()) return;
  // A key missing from the values leaves its set or clip empty, which Play treats as silence.
  const engine::TemplateValues v = engine::Runtime::Current().templates.Values("LevelAudio");
  yesSoundMale = Clips(v, "yesSoundMale");
  noSoundMale = Clips(v, "noSoundMale");
  yesSoundFemale = Clips(v, "yesSoundFemale");
  noSoundFemale = Clips(v, "noSoundFemale");
  showOffer = Clips(v, "showOffer");
  keyboard = Clips(v, "keyboard");
  clickSound = Clip(v, "clickSound");
  clickDeclineSound = Clip(v, "clickDeclineSound");
  clickTiny = Clip(v, "clickTiny");
  clickBubbleSound = Clip(v, "clickBubbleSound");
  pushTable = Clip(v, "pushTable");
  clickNuclearButton = Clip(v, "clickNuclearButton");
  attack = Clip(v, "attack");
  explosion = Clip(v, "explosion");
  openNews = Clip(v, "openNews");
  turnThePage = Clip(v, "turnThePage");
}

void LevelAudio::Start() {
  SetVoice();
  engine::Runtime::Current().DontDestroyOnLoad(gameObject());
}

// yesSound and noSound are copies of the chosen sets, so a change of gender reaches them only when
// this runs again.
void LevelAudio::SetVoice() {
  const bool female = Player::Gender() == GenderType::Female;
  yesSound = female ? yesSoundFemale : yesSoundMale;
  noSound = female ? noSoundFemale : noSoundMale;
}

std::string LevelAudio::SetClip(SoundType type) {
  switch (type) {
    // The player outlives the level where the ruler is chosen, so the voice is
    // chosen again whenever the ruler speaks, not only when the player starts.
    case SoundType::YesReaction: SetVoice(); return Pick(yesSound);
    case SoundType::NoReaction: SetVoice(); return Pick(noSound);
    case SoundType::Click: return clickSound;
    case SoundType::ClickBubble: return clickBubbleSound;
    case SoundType::ClickDecline: return clickDeclineSound;
    case SoundType::ClickTiny: return clickTiny;
    case SoundType::Attack: return attack;
    case SoundType::ShowOffer: return Pick(showOffer);
    case SoundType::CloseNewspaper: return openNews;
    case SoundType::FlipNewspaper: return turnThePage;
    case SoundType::PushTable: return pushTable;
    case SoundType::ClickNuclearButton: return clickNuclearButton;
    case SoundType::Explosion: return explosion;
    case SoundType::Keyboard: return Pick(keyboard);
  }
  // Reached by a value outside the enum; the empty name makes Play return before it takes a voice.
  return {};
}

}  // namespace game
