/*
 * Ages a label in game time, lifting and fading it each frame until its lifetime is up and its
 * object is destroyed.
 */
#include "game/units/DamageText.h"

#include <algorithm>

namespace game {

void DamageText::Awake() {
  text = gameObject().GetComponent<engine::TextLabel>();
  if (!text) text = gameObject().AddComponent<engine::TextLabel>();
}

void DamageText::SetValue(int value) {
  if (text) text->text = "-" + std::to_string(value);
}

void DamageText::Update() {
  if (gone_) return;
  const float dt = static_cast<float>(engine::Runtime::Current().time.deltaTime);
  age_ += dt;
  gameObject().transform.localPosition.y += riseSpeed * dt;
  // Opacity falls evenly: 0.55 s into a 1.1 s life it is one half. The 0.01 floor prevents
  // division by zero.
  if (text) text->color.a = engine::Clamp01(1.0f - age_ / std::max(0.01f, lifetime));
  if (age_ >= lifetime) DestroyMe();
}

void DamageText::DestroyMe() {
  if (gone_) return;
  gone_ = true;
  gameObject().scene().Destroy(gameObject());
}

}  // namespace game
