#pragma once
#include <algorithm>

#include "engine/Math.h"

namespace game {

enum class CompassDirection { Right = 0, Libertarian = 1, Left = 2, Authoritarian = 3 };

// A position on the two-axis compass. Values are kept on a ±10 square, but only
// the upper end is capped: a course can sink as far left or libertarian as the
// offers push it.
class PoliticalCompass {
 public:
  static constexpr float range = 10;

  PoliticalCompass() = default;
  // x and y in percent of the half-axis: (−45, −15) gives economic −4.5, social −1.5.
  PoliticalCompass(float xPercents, float yPercents)
      : _social(std::min(yPercents * 0.1f, range)), _economic(std::min(xPercents * 0.1f, range)) {}

  float Social() const { return _social; }
  void SetSocial(float value) { _social = std::min(value, range); }
  float Economic() const { return _economic; }
  void SetEconomic(float value) { _economic = std::min(value, range); }

  bool isRight() const { return _economic > 0; }
  bool isLeft() const { return _economic < 0; }
  bool isLibertarian() const { return _social < 0; }
  bool isAuthoritarian() const { return _social > 0; }

  // Moves the point by value × 0.1; value is in percent like the constructor's.
  void ModifyValue(CompassDirection direction, float value) {
    switch (direction) {
      case CompassDirection::Right: SetEconomic(_economic + value * 0.1f); break;
      case CompassDirection::Left: SetEconomic(_economic - value * 0.1f); break;
      case CompassDirection::Authoritarian: SetSocial(_social + value * 0.1f); break;
      case CompassDirection::Libertarian: SetSocial(_social - value * 0.1f); break;
    }
  }

  // (economic, social): the point the compass view draws.
  engine::Vec2 GetPointCoordinates() const { return {_economic, _social}; }

 private:
  float _social = 0;
  float _economic = 0;
};

}  // namespace game
