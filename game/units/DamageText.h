#pragma once
#include <string>

#include "engine/Display.h"
#include "engine/Runtime.h"

namespace game {

// The floating "-N" over a hit soldier: it rises, fades and removes itself.
class DamageText : public engine::Component {
  Z_COMPONENT(DamageText)
 public:
  static constexpr const char* templateName = "DamageText";

  float lifetime = 1.1f;   // seconds of game time
  float riseSpeed = 0.4f;  // world units a second
  engine::TextLabel* text = nullptr;

  void SetValue(int value);
  void DestroyMe();

 protected:
  void Awake() override;
  void Update() override;

 private:
  float age_ = 0;
  bool gone_ = false;
};

}  // namespace game
