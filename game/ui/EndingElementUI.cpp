/*
 * Pairs an ending's data with its gallery title and picture, asking EndingsLevelUI whether it is
 * unlocked.
 */
#include "game/ui/EndingElementUI.h"

#include "game/persistence/Localization.h"
#include "game/ui/EndingsLevelUI.h"

namespace game {

void EndingElementUI::Initialize(const EndingData& data, const std::string& lockedPicture) {
  endingData = data;
  endingType = data.endingType;
  // Needs endingType set first, as the title key is made from it; SetImage likewise reads
  // endingData and endingType.
  Relabel();
  SetImage(lockedPicture);
}

bool EndingElementUI::Unlocked() const { return EndingsLevelUI::IsEndingUnlocked(endingType); }

void EndingElementUI::SetImage(const std::string& lockedPicture) {
  image = Unlocked() ? endingData.illustration : lockedPicture;
}

void EndingElementUI::Relabel() { titleText.text = Localization::GetLocalized(EndingData::TitleKey(endingType)); }

}  // namespace game
