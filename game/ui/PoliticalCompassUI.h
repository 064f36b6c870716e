#pragma once
#include "engine/Math.h"

namespace game {

class PoliticalCompass;

// The marker on the compass picture. The picture's square holds the ±10 of both
// axes; a course pushed past the edge (the lower ends are not capped) pins the
// marker to the rim, so it never slides off the picture.
class PoliticalCompassUI {
 public:
  // Sizes in the picture's own units: the compass image's width and the marker's.
  PoliticalCompassUI(float compassImageWidth, float markerImageWidth)
      : quadSideLength(compassImageWidth - 5), pointSideLength(markerImageWidth) {}

  engine::Vec2 point;  // the marker's centre, from the compass's centre, y up
  float quadSideLength;
  float pointSideLength;

  // x: the economic value (left negative), y: the social one (libertarian negative).
  void SetPoint(float x, float y);
  void Render(const PoliticalCompass& compass);
  // How far the marker's centre may go from the compass's centre along either axis.
  float Reach() const;
};

}  // namespace game
