#include "game/map/CameraBehavior.h"

#include <algorithm>

namespace game {

void CameraBehavior::ZoomOut() {
  auto* cam = camera();
  if (!isZoomedIn || !cam) return;
  isZoomedIn = false;
  from_ = cam->orthographicSize;
  to_ = normalSize;
  duration_ = from_ > 0 ? zoomedSize / from_ * 0.8f : 0.0f;
  elapsed_ = 0;
  animating_ = true;
}

void CameraBehavior::FitTo(engine::Vec2 min, engine::Vec2 max, float aspect) {
  const float halfHeight = (max.y - min.y) / 2;
  const float halfWidth = (max.x - min.x) / 2;
  normalSize = std::max(halfHeight, aspect > 0 ? halfWidth / aspect : halfHeight);
  gameObject().transform.localPosition = {(min.x + max.x) / 2, (min.y + max.y) / 2, -10};
  if (auto* cam = camera(); cam && !isZoomedIn) cam->orthographicSize = normalSize;
}

void CameraBehavior::Update() {
  auto* cam = camera();
  if (!animating_ || !cam) return;
  elapsed_ += static_cast<float>(engine::Runtime::Current().time.deltaTime);
  const float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
  cam->orthographicSize = engine::Lerp(from_, to_, t);
  if (t >= 1) animating_ = false;
}

}  // namespace game
