#include "game/ui/LoadingMenu.h"

#include "game/audio/LevelAudio.h"
#include "game/audio/Music.h"
#include "game/persistence/Localization.h"

namespace game {

namespace {
template <class T>
void EnsurePersistent(engine::Scene& scene, const char* name) {
  if (!engine::Runtime::Current().FindObjectOfType<T>()) scene.CreateObject(name).AddComponent<T>();
}
}  // namespace

void LoadingMenu::Awake() {
  auto& scene = gameObject().scene();
  EnsurePersistent<Localization>(scene, "Localization");
  EnsurePersistent<LevelAudio>(scene, "Level audio");
  EnsurePersistent<Music>(scene, "Music");
}

void LoadingMenu::Start() { StartRoutine(LoadNext()); }

engine::Routine LoadingMenu::LoadNext() {
  co_await engine::WaitForSecondsRealtime{minimumDuration};
  engine::Runtime::Current().LoadScene(nextScene);
}

void BuildLoadingScene(engine::Scene& scene, const std::string& next) {
  auto& object = scene.CreateObject("Loading menu", nullptr, false);
  object.AddComponent<LoadingMenu>()->nextScene = next;
  object.SetActive(true);
}

}  // namespace game
