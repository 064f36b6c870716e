#pragma once
#include <vector>

#include "game/units/Unit.h"

namespace game {

class AState;
class SoliderAI;

// A soldier: health and damage, stronger with its state's army level. It steps
// into foreign hexes and strikes the foreign soldiers it meets there.
class Solider : public Unit {
  Z_COMPONENT(Solider)
 public:
  int level = 1;
  int maxHealth = 10;
  int health = 10;
  int damage = 3;
  bool canExplode = false;
  bool haveMoved = false;
  engine::Vec3 moveTarget;
  bool doMove = false;
  static constexpr float durationFillWithWhite = 0.13f;
  bool doUseAI = false;
  SoliderAI* ai = nullptr;
  bool isUnderAttack = false;

  // Where the floating damage number appears, above the soldier's feet.
  static constexpr float damageTextHeight = 0.35f;
  // How far the attacker lunges, as a share of the way to its victim.
  static constexpr float lungeReach = 0.5f;

  void OnBuilt(Hex* hex) override;
  void OnDemolish() override;
  std::string GetDescription() override;
  bool CanAttack(const Hex* target) const override;

  void TakeDamage(int amount);
  // From now on every new day gives back a quarter of the full health, until it is full.
  void Heal();
  // Still standing on the map: not defeated, blown up or cleared away (the object
  // itself lingers half a second after its hex lets go of it).
  bool IsOnMap() const;

  // Blows the soldier up: the level's explosion on its hex, `explosionDamage` to every
  // soldier next door on a hex its state does not own, and its own hex cleared.
  void Blast(const std::vector<Hex*>& neighbours, int explosionDamage);

  // One computer move against `enemy`, deltaTime seconds from now (later still while under attack).
  // The routine may run on another object: it holds the soldier weakly and ends if it falls.
  engine::Routine TryAITurn(double deltaTime, AState* enemy) { return TryAITurnFor(this, deltaTime, enemy); }

 protected:
  void Start() override;
  void Update() override;
  void StartAttack(Hex* target) override;
  bool IsBusy() const override;

 private:
  static engine::Routine TryAITurnFor(engine::Ref<Solider> self, double deltaTime, AState* enemy);
  engine::Routine Attack(engine::Ref<Solider> target);
  engine::Routine FillWithWhite();
  void GlideTo(engine::Vec3 point);
  void ResetPicture();
  void ShowDamageText(int amount);
  engine::Vec2 restOffset_;
  bool restOffsetKnown_ = false;
  bool defeated_ = false;
  engine::Ref<Solider> attackedBy_;
  int flashes_ = 0;
  engine::Color colorBeforeFlash_;
};

}  // namespace game
