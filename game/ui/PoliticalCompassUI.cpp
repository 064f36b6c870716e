/*
 * Turns a pair of compass values into a marker position on a square picture.
 */
#include "game/ui/PoliticalCompassUI.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/core/Extensions.h"
#include "game/state/PoliticalCompass.h"

namespace game {

// A marker wider than the square gives 0 and stays at the centre.
float PoliticalCompassUI::Reach() const { return std::max(quadSideLength - pointSideLength, 0.0f) * 0.5f; }

void PoliticalCompassUI::SetPoint(float x, float y) {
  engine::Log::Info("pointPosition " + Extensions::ToText(x) + ", " + Extensions::ToText(y));
  // With a range of 10 and a Reach of 50, 4 lands at 20 and 15 is held at 50.
  const auto along = [this](float value) { return std::clamp(value / PoliticalCompass::range, -1.0f, 1.0f) * Reach(); };
  point = {along(x), along(y)};
}

void PoliticalCompassUI::Render(const PoliticalCompass& compass) {
  const engine::Vec2 at = compass.GetPointCoordinates();
  SetPoint(at.x, at.y);
}

}  // namespace game
