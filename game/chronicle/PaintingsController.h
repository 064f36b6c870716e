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

  // A painting is won once: the first win hangs it, announces it and writes it to
  // disk at once, so a game killed a moment later keeps it.
  void UnlockPainting(PaintingTypes type);
  void ShowPaintingRecievedMenu(PaintingTypes type);
  // The painting hung in the office (null only if the collection is empty).
  const Painting* GetSelectedPainting() const;
  std::vector<Painting> GetOwnedPaintings() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  Painting* Find(int id);
};

}  // namespace game
