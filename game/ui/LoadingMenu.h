#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Widgets.h"
#include "game/menu/ILoadingOperation.h"

namespace game {

// The loading screen: a tip to read while the next scene is made, and at the
// program's start a bar over the queue of start-up steps. It brings up what
// lives for the whole run (string tables, sounds, music) first.
class LoadingMenu : public engine::Component {
  Z_COMPONENT(LoadingMenu)
 public:
  static LoadingMenu* Instance();
  static constexpr int tipsCount = 7;

  // The interface layer of the bar and the step's description; the tip is always up.
  engine::Panel layer;
  engine::Label progressText;
  engine::Label tip;
  float slider = 0;  // the bar, 0 to 1
  double barSpeed = 0;  // bar per second of real time
  // Where the bar heads for each step, as the designer set it.
  double targetProgress = 1;

  // Empty before any string table is read.
  static std::string GetRandomTip();
  // Runs the start-up queue under the bar, then gives way to what the queue loaded.
  void Load(std::vector<std::unique_ptr<ILoadingOperation>> loadingOperations);
  // A scene to bring up once the queue is done.
  void LoadAdditive(const std::string& sceneName) { additiveScene_ = sceneName; }
  void ResetFill() { slider = 0; }
  // The bar keeps its own pace: a step's own report changes nothing on screen.
  void UpdateProgressUI(float) {}
  // The bar never heads past full or below empty, whatever the designer wrote.
  float Target() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine BeginLoad(std::string sceneName);
  engine::Routine RunQueue();
  engine::Routine UpdateProgressBar();
  engine::Routine WaitForBarFill();

  std::vector<std::unique_ptr<ILoadingOperation>> queue_;
  std::string additiveScene_;
};

// Builds the loading screen scene.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace game
