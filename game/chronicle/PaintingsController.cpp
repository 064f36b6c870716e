#include "game/chronicle/PaintingsController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/persistence/Localization.h"
#include "game/persistence/SaveLoadData.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PaintingRecievedMenu.h"

namespace game {

std::string Painting::GetName() const { return Localization::GetLocalized("painting_" + keyName + "_name"); }

void PaintingsController::Awake() {
  AutoCleanupSingleton::Awake();
  const std::pair<PaintingTypes, const char*> all[] = {{PaintingTypes::SaintAnthony, "saintAnthony"},
                                                       {PaintingTypes::Wave, "wave"},
                                                       {PaintingTypes::BlackRect, "blackRect"},
                                                       {PaintingTypes::Piranesi, "piranesi"},
                                                       {PaintingTypes::MoscowSamotyoka, "moscowSamotyoka"}};
  paintings.clear();
  for (auto& [type, key] : all) paintings.push_back({std::string("painting_") + key, key, type, false});
}

void PaintingsController::Start() {
  // A state built over every last hex of its land has earned the imaginary prisons.
  if (auto* reich = engine::Runtime::Current().FindObjectOfType<Reich>())
    reich->links.unlockPiranesi = [] {
      if (auto* controller = PaintingsController::Instance()) controller->UnlockPainting(PaintingTypes::Piranesi);
    };
}

Painting* PaintingsController::Find(int id) {
  auto it = std::find_if(paintings.begin(), paintings.end(), [id](const Painting& p) { return p.Id() == id; });
  return it == paintings.end() ? nullptr : &*it;
}

void PaintingsController::UnlockPainting(PaintingTypes type) {
  Painting* painting = Find(static_cast<int>(type));
  if (!painting || painting->isOwned) return;
  painting->isOwned = true;
  selectedPainting = painting->Id();
  ShowPaintingRecievedMenu(type);
  SaveLoadData::SavePaintings();
}

void PaintingsController::ShowPaintingRecievedMenu(PaintingTypes type) {
  const Painting* painting = Find(static_cast<int>(type));
  if (!painting) return;
  auto* ui = LevelUI::instance();
  auto& window = gameObject().scene().CreateObject("Painting recieved menu", ui ? &ui->gameObject() : nullptr);
  window.AddComponent<PaintingRecievedMenu>()->Show(
      Localization::GetLocalized("paintings_recieved") + ": " + painting->GetName(), painting->sprite);
}

const Painting* PaintingsController::GetSelectedPainting() const {
  auto it = std::find_if(paintings.begin(), paintings.end(),
                         [this](const Painting& p) { return p.Id() == selectedPainting; });
  if (it != paintings.end()) return &*it;
  return paintings.empty() ? nullptr : &paintings.front();
}

std::vector<Painting> PaintingsController::GetOwnedPaintings() const {
  std::vector<Painting> owned;
  for (const auto& p : paintings) {
    if (!p.isOwned) continue;
    engine::Log::Info(p.GetName() + " True");
    owned.push_back(p);
  }
  return owned;
}

}  // namespace game
