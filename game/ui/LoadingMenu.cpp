#include "game/ui/LoadingMenu.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/AudioPlayers.h"
#include "game/persistence/Localization.h"
#include "game/ui/SceneLoader.h"

namespace game {

namespace {

bool Running(engine::RoutineHandle handle) { return engine::Runtime::Current().scheduler.IsRunning(handle); }

}  // namespace

LoadingMenu* LoadingMenu::Instance() { return engine::Runtime::Current().FindObjectOfType<LoadingMenu>(); }

void LoadingMenu::Awake() {
  auto& scene = gameObject().scene();
  auto& runtime = engine::Runtime::Current();
  // The text tables and the sound players, unless an earlier screen made them.
  if (!runtime.FindObjectOfType<Localization>()) scene.CreateObject("Localization").AddComponent<Localization>();
  AddAudioPlayers(scene);
  targetProgress = runtime.templates.Value("LoadingMenu", "targetProgress", targetProgress);
  const std::string target = SceneLoader::Instance()->sceneToLoadName;
  engine::Log::Info("SceneLoader load " + target);
  // The program's own start has no scene to go to: its start-up queue brings the menu.
  if (!target.empty()) StartRoutine(BeginLoad(target));
  barSpeed = 0.5;
}

void LoadingMenu::Start() { tip.text = GetRandomTip(); }

std::string LoadingMenu::GetRandomTip() {
  if (!Localization::IsRead()) return "";
  // Which tip shows is a matter of looks: it must not move the reign's dice.
  const int number = engine::Runtime::Current().cosmetic.Range(0, tipsCount);
  return Localization::GetLocalized("ui_loading_tips_" + std::to_string(number));
}

float LoadingMenu::Target() const { return static_cast<float>(std::clamp(targetProgress, 0.0, 1.0)); }

engine::Routine LoadingMenu::BeginLoad(std::string sceneName) {
  co_await engine::WaitForSecondsRealtime{0.1};
  engine::Log::Info("BeginLoad " + sceneName);
  // The scene is made at the end of this frame and takes the loading screen's place.
  engine::Runtime::Current().LoadScene(sceneName);
}

void LoadingMenu::Load(std::vector<std::unique_ptr<ILoadingOperation>> loadingOperations) {
  queue_ = std::move(loadingOperations);
  StartRoutine(RunQueue());
}

engine::Routine LoadingMenu::RunQueue() {
  layer.Show();
  StartRoutine(UpdateProgressBar());
  for (auto& operation : queue_) {
    ResetFill();
    progressText.text = operation->Description();
    const auto load = StartRoutine(operation->Load([this](float progress) { UpdateProgressUI(progress); }));
    while (Running(load)) co_await engine::NextFrame{};
    const auto fill = StartRoutine(WaitForBarFill());
    while (Running(fill)) co_await engine::NextFrame{};
  }
  layer.Hide();
  if (!additiveScene_.empty()) SceneLoader::LoadScene(additiveScene_);
}

// On real time: a loading screen opened from a paused game still fills its bar.
engine::Routine LoadingMenu::UpdateProgressBar() {
  while (layer.shown) {
    const auto& time = engine::Runtime::Current().time;
    if (slider < Target()) slider = std::min(1.0f, slider + static_cast<float>(time.unscaledDeltaTime * barSpeed));
    co_await engine::NextFrame{};
  }
}

engine::Routine LoadingMenu::WaitForBarFill() {
  while (slider < Target()) co_await engine::WaitForSecondsRealtime{0.001};
  co_await engine::WaitForSecondsRealtime{0.15};
}

void BuildLoadingScene(engine::Scene& scene) {
  scene.CreateObject("Loading menu").AddComponent<LoadingMenu>();
}

}  // namespace game
