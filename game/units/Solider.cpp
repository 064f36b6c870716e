/*
 * Runs a soldier's fighting life: joining its state's army, striking, being hurt, healing and
 * blowing up. Unit::MakeTurn calls StartAttack, whose Attack routine moves the picture through
 * GlideTo and Update and lands the blow with the victim's TakeDamage. During an attack the object
 * stays where it is and just the sprite's offset changes. The flags set on the victim feed IsBusy,
 * which makes MakeTurn refuse it a move meanwhile. TakeDamage and Blast both end a soldier by
 * setting defeated_ and clearing its hex.
 */
#include "game/units/Solider.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/chronicle/Diary.h"
#include "game/core/Date.h"
#include "game/core/LevelController.h"
#include "game/core/Settings.h"
#include "game/map/Hex.h"
#include "game/persistence/Localization.h"
#include "game/state/AState.h"
#include "game/units/DamageText.h"
#include "game/units/SoliderAI.h"

namespace game {

void Solider::Start() {
  canPlayerMove = true;
  health = maxHealth;
  ai = gameObject().GetComponent<SoliderAI>();
  if (ai) doUseAI = true;
  if (!sprite) sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  // The resting offset is recorded once, before any glide shifts the picture, because Update and
  // ResetPicture both measure from it. Update records it itself if a glide comes first.
  if (sprite && !restOffsetKnown_) {
    restOffset_ = sprite->offset;
    restOffsetKnown_ = true;
  }
}

void Solider::OnBuilt(Hex* newHex) {
  // The base call has to come first: it takes `state` from the hex, and the level and the army
  // list below depend on it.
  Unit::OnBuilt(newHex);
  if (!state) return;
  level = state->armyLevel;
  if (level > 1) {
    health += static_cast<int>(level * 1.3);
    damage += level;
  }
  state->soliders.emplace_back(this);
}

void Solider::OnDemolish() {
  if (!state) return;
  // The list shrinks at once, so a loop over state->soliders must not demolish a soldier while it
  // is iterating.
  std::erase_if(state->soliders, [this](const engine::Ref<Solider>& s) { return s.get() == this; });
}

// An attacker that fell in the middle of its blow cannot keep its victim pinned down.
bool Solider::IsBusy() const { return isUnderAttack && attackedBy_; }

// The link is checked both ways, since `hex` can still name a hex that has since been cleared or
// given to another unit.
bool Solider::IsOnMap() const { return !defeated_ && hex && hex->buildable == this && !gameObject().IsDestroyed(); }

bool Solider::CanAttack(const Hex* target) const {
  const auto* occupant = target ? dynamic_cast<const Solider*>(target->buildable) : nullptr;
  return occupant && occupant->state != state;
}

engine::Routine Solider::TryAITurnFor(engine::Ref<Solider> self, double deltaTime, AState* enemy) {
  co_await engine::WaitForSeconds{deltaTime};
  if (!self || !self->ai) co_return;
  // A blow holds its victim for 0.3 + 0.3 + 0.3 + 0.4 + 1.0 = 2.3 s, so a wait of 3.5 s outlasts
  // one already begun. The soldier may fall during either wait, hence the fresh tests after each.
  co_await engine::WaitForSeconds{self->isUnderAttack ? 3.5 : 0.0};
  if (self && self->ai && self->IsOnMap()) self->ai->AITurn(enemy);
}

// ---- the attack -------------------------------------------------------------

void Solider::StartAttack(Hex* target) {
  haveMoved = true;
  StartRoutine(Attack(dynamic_cast<Solider*>(target->buildable)));
}

engine::Routine Solider::Attack(engine::Ref<Solider> target) {
  if (target) {
    // Marked before the first wait, so the victim cannot walk off while the attacker is still
    // winding up.
    target->isUnderAttack = true;
    target->attackedBy_ = this;
  }
  // Taken once, so the step back, the lunge and the recoil are all measured from the same starting
  // point.
  const engine::Vec3 pos = gameObject().WorldPosition();
  engine::Vec3 f;
  if (target) {
    const engine::Vec3 d = target->gameObject().WorldPosition() - pos;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // The swing is measured on the way to the victim: the lunge (0.9 f) ends on the
    // border of the two hexes. A longer one would carry the attacker onto its victim,
    // and the blow's number would seem to hang over the attacker.
    if (length >= 0.00001f) f = d * (lungeReach / 0.9f);
  }
  co_await engine::WaitForSeconds{0.3};
  GlideTo(pos - f * 0.3f);  // a step back to swing
  co_await engine::WaitForSeconds{0.3};
  GlideTo(pos + f * 0.9f);  // the lunge
  co_await engine::WaitForSeconds{0.3};
  PlaySound(SoundType::Attack);
  if (target) target->TakeDamage(damage);
  co_await engine::WaitForSeconds{0.4};
  GlideTo(pos - f * 0.6f);
  co_await engine::WaitForSeconds{1.0};
  // The victim may have fallen to this very blow, so the reference is tested again before it is
  // released.
  if (target) target->isUnderAttack = false;
  co_await engine::WaitForSeconds{0.3};
  ResetPicture();
}

void Solider::GlideTo(engine::Vec3 point) {
  moveTarget = point;
  doMove = true;
}

void Solider::ResetPicture() {
  doMove = false;
  if (sprite && restOffsetKnown_) sprite->offset = restOffset_;
}

void Solider::Update() {
  if (!doMove || !sprite) return;
  if (!restOffsetKnown_) {
    restOffset_ = sprite->offset;
    restOffsetKnown_ = true;
  }
  const engine::Vec3 at = gameObject().WorldPosition();
  // The glide is worked out in world coordinates: the object's position plus how far the picture
  // has strayed from rest. The result is turned back into an offset below.
  const engine::Vec2 picture{at.x + sprite->offset.x - restOffset_.x, at.y + sprite->offset.y - restOffset_.y};
  // Each frame covers a share of the distance left: half of it in a 0.1 s frame. The cap at 1
  // makes a frame of 0.2 s or longer land on the target instead of overshooting.
  const float t = std::min(1.0f, static_cast<float>(engine::Runtime::Current().time.deltaTime) * 5.0f);
  const engine::Vec2 next{engine::Lerp(picture.x, moveTarget.x, t), engine::Lerp(picture.y, moveTarget.y, t)};
  sprite->offset = {restOffset_.x + next.x - at.x, restOffset_.y + next.y - at.y};
  const float dx = moveTarget.x - next.x, dy = moveTarget.y - next.y;
  if (std::sqrt(dx * dx + dy * dy) <= 0.00001f) doMove = false;
}

// ---- damage -----------------------------------------------------------------

void Solider::TakeDamage(int amount) {
  if (amount < 0) {
    engine::Log::Warning("TakeDamage: a negative blow of " + std::to_string(amount) + " counts as 0");
    amount = 0;
  }
  const float nominal = static_cast<float>(amount);
  // The loss is rolled between three quarters of the blow and all of it, then cut to a whole
  // number: a blow of 10 rolls from 7.5 up and takes at least 7.
  health -= static_cast<int>(engine::Runtime::Current().random.Range(0.75f * nominal, nominal));
  ShowDamageText(amount);
  if (Settings::doShowFightEffects && sprite) StartRoutine(FillWithWhite());
  // Once defeated_ is set, further blows stop here, so the diary entry and the clearing of the hex
  // happen once.
  if (health > 0 || defeated_) return;
  defeated_ = true;
  if (auto* diary = engine::Runtime::Current().FindObjectOfType<Diary>())
    diary->LogNewAction(Localization::GetLocalized("logActivity_onSoliderDefeated"), state);
  if (hex && hex->buildable == this) hex->ClearBuilding();
}

void Solider::ShowDamageText(int amount) {
  auto& runtime = engine::Runtime::Current();
  // The number lives at the root, so it finishes its flight even if the soldier falls.
  engine::GameObject* text = runtime.templates.Instantiate(gameObject().scene(), DamageText::templateName);
  if (!text) return;
  const engine::Vec3 at = gameObject().WorldPosition();
  text->transform.localPosition = {at.x, at.y + damageTextHeight, 0};
  if (auto* number = text->GetComponent<DamageText>()) number->SetValue(amount);
}

// The hit soldier blinks pale for a moment, so a blow is seen even without colour.
engine::Routine Solider::FillWithWhite() {
  // Blinks can overlap, so the first one saves the colour and the last one restores it. Without
  // the count, a second hit within 0.13 s would save the pale colour as the soldier's own.
  if (flashes_++ == 0) colorBeforeFlash_ = sprite->color;
  sprite->color = {1, 1, 1, 0.45f};
  co_await engine::WaitForSeconds{durationFillWithWhite};
  if (--flashes_ == 0) sprite->color = colorBeforeFlash_;
}

void Solider::Heal() {
  auto* date = engine::Runtime::Current().FindObjectOfType<Date>();
  if (!date) {
    engine::Log::Warning("Heal: there is no clock to heal by");
    return;
  }
  // The clock's event list cannot drop one listener, so a listener that is done goes quiet instead.
  auto listening = std::make_shared<bool>(true);
  engine::Ref<Solider> self(this);
  date->OnDayTicked.push_back([self, listening] {
    Solider* solider = self.get();
    if (!*listening || !solider) return;
    // A quarter of the full health, at least one point, so a small soldier heals too.
    const int portion = std::max(1, static_cast<int>(solider->maxHealth * 0.25f));
    // With a full health of 10 the portion is 2, so a soldier at 3 goes to 5, 7, 9 and then 10,
    // where the cap holds and the listener goes quiet.
    solider->health = std::min(solider->maxHealth, solider->health + portion);
    if (solider->health >= solider->maxHealth) *listening = false;
  });
}

// ---- explosions -------------------------------------------------------------

void Solider::Blast(const std::vector<Hex*>& neighbours, int explosionDamage) {
  if (!hex) return;
  if (auto* controller = engine::Runtime::Current().FindObjectOfType<LevelController>())
    controller->Explode(hex->gameObject());
  for (Hex* neighbour : neighbours) {
    auto* victim = neighbour ? dynamic_cast<Solider*>(neighbour->buildable) : nullptr;
    if (victim && neighbour->state != state) victim->TakeDamage(explosionDamage);
  }
  // No blow brought the health to 0 here, so the mark is set by hand. IsOnMap then answers no, and
  // a later TakeDamage skips its defeat steps.
  defeated_ = true;
  if (hex->buildable == this) hex->ClearBuilding();
}

// ---- description ------------------------------------------------------------

std::string Solider::GetDescription() {
  auto L = [](const char* key) { return Localization::GetLocalized(key); };
  // Before the unlocking day the turns line is left out and a different line is added at the end.
  const bool warUnlocked = AState::Today() >= LevelController::dayToUnlockWar;
  std::string text;
  if (canPlayerMove && warUnlocked) text += "\n" + L("ui_hexInfo_turnsToday") + ": " + std::to_string(turnsLeftToday);
  text += "\n" + L("ui_hexInfo_health") + ": " + std::to_string(health) + "\n" + L("ui_hexInfo_damage") + ": " +
          std::to_string(damage) + "\n\n" + L("ui_hexInfo_serviceCost") + ": " + std::to_string(serviceCost) + "\n";
  if (!warUnlocked) text += "\n" + L("ui_hexInfo_moveFromDay");
  return text;
}

}  // namespace game
