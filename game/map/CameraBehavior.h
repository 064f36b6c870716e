#pragma once
#include "engine/Display.h"
#include "engine/Runtime.h"

namespace game {

// Drives the main camera's view size: zooms in on a hex and back out to the
// normal view.
class CameraBehavior : public engine::Component {
  Z_COMPONENT(CameraBehavior)
 public:
  float normalSize = 3;  // the view that shows the whole map
  float zoomedSize = 1.6f;
  bool isZoomedIn = false;  // an undoable zoom-in is in effect

  // Back to the normal view over (zoomed ÷ current size) × 0.8 s, if zoomed in.
  void ZoomOut();
  // Fits the normal view to a rectangle of the world.
  void FitTo(engine::Vec2 min, engine::Vec2 max, float aspect);

 protected:
  void Update() override;

 private:
  engine::Camera* camera() const { return gameObject().GetComponent<engine::Camera>(); }
  float from_ = 0, to_ = 0, duration_ = 0, elapsed_ = 0;
  bool animating_ = false;
};

}  // namespace game
