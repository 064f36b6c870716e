/*
 * Looks for each audio player across the whole runtime and creates only the one that is missing,
 * each checked on its own.
 */
#include "game/audio/AudioPlayers.h"

#include "engine/Runtime.h"
#include "game/audio/LevelAudio.h"
#include "game/audio/Music.h"

namespace game {

void AddAudioPlayers(engine::Scene& scene) {
  auto& runtime = engine::Runtime::Current();
  if (!runtime.FindObjectOfType<LevelAudio>()) scene.CreateObject("Level audio").AddComponent<LevelAudio>();
  if (!runtime.FindObjectOfType<Music>()) scene.CreateObject("Music").AddComponent<Music>();
}

}  // namespace game
