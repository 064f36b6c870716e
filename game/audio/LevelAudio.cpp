#include "game/audio/LevelAudio.h"

#include "engine/Log.h"
#include "game/core/Player.h"

namespace game {

namespace {
std::vector<std::string> Clips(const engine::TemplateValues& v, const char* key) {
  return v.Get(key, std::vector<std::string>{});
}
std::string Clip(const engine::TemplateValues& v, const char* key) { return v.Get(key, ""); }
}  // namespace

LevelAudio* LevelAudio::instance() {
  auto* found = engine::Runtime::Current().FindObjectOfType<LevelAudio>();
  if (!found) engine::Log::Error("LevelAudio is null");
  return found;
}

void PlaySound(SoundType type) {
  if (auto* audio = engine::Runtime::Current().FindObjectOfType<LevelAudio>()) audio->Play(type);
}

void LevelAudio::Awake() {
  auto& runtime = engine::Runtime::Current();
  engine::Log::Info("AudioController Awake " + std::to_string(gameObject().id()));
  if (runtime.FindObjectsOfType<LevelAudio>().size() > 1) {
    engine::Log::Info("Another effects player exists; this one removes itself");
    runtime.scene().Destroy(gameObject());
    return;
  }
  const engine::TemplateValues v = runtime.templates.Values("LevelAudio");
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

void LevelAudio::SetVoice() {
  const bool female = Player::Gender() == GenderType::Female;
  yesSound = female ? yesSoundFemale : yesSoundMale;
  noSound = female ? noSoundFemale : noSoundMale;
}

std::string LevelAudio::SetClip(SoundType type) {
  auto pick = [](const std::vector<std::string>& set) {
    return set.empty() ? std::string() : set[engine::Runtime::Current().cosmetic.Range(0, static_cast<int>(set.size()))];
  };
  switch (type) {
    case SoundType::YesReaction: return pick(yesSound);
    case SoundType::NoReaction: return pick(noSound);
    case SoundType::Click: return clickSound;
    case SoundType::ClickBubble: return clickBubbleSound;
    case SoundType::ClickDecline: return clickDeclineSound;
    case SoundType::ClickTiny: return clickTiny;
    case SoundType::Attack: return attack;
    case SoundType::ShowOffer: return pick(showOffer);
    case SoundType::CloseNewspaper: return openNews;
    case SoundType::FlipNewspaper: return turnThePage;
    case SoundType::PushTable: return pushTable;
    case SoundType::ClickNuclearButton: return clickNuclearButton;
    case SoundType::Explosion: return explosion;
    case SoundType::Keyboard: return pick(keyboard);
  }
  return {};
}

void LevelAudio::Play(SoundType type) {
  // The ruler's voice is denser than a click: it sits a little lower in the mix.
  const bool voice = type == SoundType::YesReaction || type == SoundType::NoReaction;
  auto* out = engine::Runtime::Current().platform.audio;
  const std::string clip = SetClip(type);
  if (!clip.empty() && out) out->PlaySound(clip, volume * (voice ? 0.7f : 1.0f));
}

void LevelAudio::Play(const std::string& clip) {
  auto* out = engine::Runtime::Current().platform.audio;
  if (!clip.empty() && out) out->PlaySound(clip, volume);
}

void LevelAudio::PlayWithDelay(SoundType type, double delay) { StartRoutine(PlayLater(type, delay)); }

engine::Routine LevelAudio::PlayLater(SoundType type, double delay) {
  co_await engine::WaitForSeconds{delay};
  Play(type);
}

}  // namespace game
