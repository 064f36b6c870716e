#pragma once
#include <string>

#include "engine/Runtime.h"

namespace game {

class AState;
class Hex;

class IBuildable {
 public:
  virtual ~IBuildable() = default;
  virtual void OnBuilt(Hex* hex) = 0;
  virtual void OnDemolish() = 0;
};

class IShowBuildingInfo {
 public:
  virtual ~IShowBuildingInfo() = default;
  virtual std::string GetDescription() = 0;
};

// Anything that occupies a hex: buildings and units.
class Buildable : public engine::Component, public IBuildable, public IShowBuildingInfo {
 public:
  AState* state = nullptr;  // the owner recorded when placed
  Hex* hex = nullptr;
  int serviceCost = 0;  // daily upkeep

  void OnBuilt(Hex* hex) override = 0;
  void OnDemolish() override = 0;
  std::string GetDescription() override = 0;
  virtual void OnSurrounded() = 0;

 protected:
  // An occupant that goes by any other road than clearing must not leave its hex pointing at it.
  void OnDestroy() override;
};

}  // namespace game
