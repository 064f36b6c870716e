#include "game/chronicle/PaintingsController.h"

#include "game/persistence/Localization.h"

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

}  // namespace game
