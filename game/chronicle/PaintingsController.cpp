/*
 * Holds the list of paintings, which of them are owned and which one is chosen for the office.
 * Awake fills the list with nothing owned, and Start ties the Reich's unlockPiranesi link to
 * UnlockPainting. A win and a pick both change this shared state first, then tell the interface,
 * and save last. Lookups go by id, which is the enum's value.
 */
#include "game/chronicle/PaintingsController.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/audio/LevelAudio.h"
#include "game/chronicle/PresidentOffice.h"
#include "game/persistence/Localization.h"
#include "game/persistence/SaveLoadData.h"
#include "game/state/Reich.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PaintingRecievedMenu.h"

namespace game {

// The keyName "wave" asks for "painting_wave_name"; the text is fetched on each call, not stored.
std::string Painting::GetName() const { return Localization::GetLocalized("painting_" + keyName + "_name"); }

void PaintingsController::Awake() {
  AutoCleanupSingleton::Awake();
  // The rows keep the enum's order, so a painting's index equals its Id(). A type without a row
  // could not be found, and UnlockPainting would ignore it.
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
      // The controller is looked up when the link fires instead of being captured, so the callback
      // does nothing if there is none by then.
      if (auto* controller = PaintingsController::Instance()) controller->UnlockPainting(PaintingTypes::Piranesi);
    };
}

// The pointer leads into the vector and holds only until paintings is refilled.
Painting* PaintingsController::Find(int id) {
  auto it = std::find_if(paintings.begin(), paintings.end(), [id](const Painting& p) { return p.Id() == id; });
  return it == paintings.end() ? nullptr : &*it;
}

void PaintingsController::UnlockPainting(PaintingTypes type) {
  Painting* painting = Find(static_cast<int>(type));
  if (!painting || painting->isOwned) return;
  painting->isOwned = true;
  // A new win takes the place of the painting chosen before.
  selectedPainting = painting->Id();
  ShowPaintingRecievedMenu(type);
  SaveLoadData::SavePaintings();
}

void PaintingsController::ShowPaintingRecievedMenu(PaintingTypes type) {
  const Painting* painting = Find(static_cast<int>(type));
  if (!painting) return;
  auto* ui = LevelUI::instance();
  auto& window = gameObject().scene().CreateObject("Painting recieved menu", ui ? &ui->gameObject() : nullptr);
  window.AddComponent<PaintingRecievedMenu>()->Show(*painting);
}

// The id kNoPainting is -1 and matches no entry, since the ids start at 0; a chosen painting that
// is not owned also gives null.
const Painting* PaintingsController::GetSelectedPainting() const {
  auto it = std::find_if(paintings.begin(), paintings.end(),
                         [this](const Painting& p) { return p.Id() == selectedPainting; });
  return it != paintings.end() && it->isOwned ? &*it : nullptr;
}

bool PaintingsController::Owns(int id) const {
  return std::any_of(paintings.begin(), paintings.end(), [id](const Painting& p) { return p.Id() == id && p.isOwned; });
}

void PaintingsController::ClickSelect() {
  if (paintingSelectPanel.shown) return ClickHide();
  PlaySound(SoundType::Click);
  paintingSelectPanel.Show();
  thumbnails.clear();
  // Rebuilt at each opening, so a painting won since the last one appears.
  for (const Painting& p : GetOwnedPaintings()) thumbnails.push_back(p.paintingType);
}

void PaintingsController::ClickHide() {
  PlaySound(SoundType::ClickDecline);
  HideSelectMenu();
}

void PaintingsController::HideSelectMenu() {
  paintingSelectPanel.Hide();
  thumbnails.clear();
}

void PaintingsController::PickItem(int id) {
  if (!Owns(id)) {
    engine::Log::Warning("The office cannot hang painting " + std::to_string(id) + ": the player does not own it");
    return;
  }
  PlaySound(SoundType::Click);
  // Set before the office is told, because the office reads the choice back through
  // GetSelectedPainting.
  selectedPainting = id;
  if (auto* office = PresidentOffice::Find()) office->OnSelectedNewPainting();
  // Like a win, a choice is kept even if the game is killed a moment later.
  SaveLoadData::SavePaintings();
}

// Returns copies in list order: changing one does not touch the controller's list.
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
