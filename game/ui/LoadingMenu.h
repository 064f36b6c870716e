#pragma once
#include <string>

#include "engine/Runtime.h"

namespace game {

// The loading screen: brings up what lives for the whole run (string tables,
// sounds, music) and then opens the scene it was asked for.
class LoadingMenu : public engine::Component {
  Z_COMPONENT(LoadingMenu)
 public:
  std::string nextScene;
  static constexpr double minimumDuration = 0.2;  // real seconds, so the tables are in

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine LoadNext();
};

// Builds the loading screen scene, which goes on to `next`.
void BuildLoadingScene(engine::Scene& scene, const std::string& next);

}  // namespace game
