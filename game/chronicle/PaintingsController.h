#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"
#include "engine/Widgets.h"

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
  // No painting hangs: the walls wait for the first one won.
  static constexpr int kNoPainting = -1;

  std::vector<Painting> paintings;  // indexed by PaintingTypes value
  int selectedPainting = kNoPainting;
  engine::Panel paintingSelectPanel;
  std::vector<PaintingTypes> thumbnails;  // the picker's choices, one per painting owned

  // A painting is won once: the first win hangs it, announces it and writes it to
  // disk at once, so a game killed a moment later keeps it.
  void UnlockPainting(PaintingTypes type);
  void ShowPaintingRecievedMenu(PaintingTypes type);
  // The painting hung in the office; null when none is, or when the one named is not the player's.
  const Painting* GetSelectedPainting() const;
  std::vector<Painting> GetOwnedPaintings() const;
  bool Owns(int id) const;

  // The picker under the hung painting: a click opens it, the next closes it.
  void ClickSelect();
  void ClickHide();
  void HideSelectMenu();
  // The player hangs one of his paintings; the choice is written to disk at once.
  void PickItem(int id);

 protected:
  void Awake() override;
  void Start() override;

 private:
  Painting* Find(int id);
};

}  // namespace game
