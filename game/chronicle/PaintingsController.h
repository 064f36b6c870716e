#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

enum class PaintingTypes { SaintAnthony, Wave, BlackRect, Piranesi, MoscowSamotyoka };

// One collectible painting; owned ones stay owned across games.
struct Painting {
  std::string sprite;
  std::string keyName;
  PaintingTypes paintingType = PaintingTypes::SaintAnthony;
  bool isOwned = false;
  int Id() const { return static_cast<int>(paintingType); }
  std::string GetName() const;
};

// Which paintings the player owns and which hangs in the office.
class PaintingsController : public engine::AutoCleanupSingleton<PaintingsController> {
  Z_COMPONENT(PaintingsController)
 public:
  std::vector<Painting> paintings;  // indexed by PaintingTypes value
  int selectedPainting = 0;

 protected:
  void Awake() override;
};

}  // namespace game
