#include <cmath>

#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/persistence/Localization.h"
#include "game/ui/OfferUI.h"

namespace app::views {

using game::Localization;

namespace {
// "Face_<id>" as frames: speaking while the text types, blinking now and then.
std::string FaceFrame(const game::OfferUI& card, const std::string& nameKey) {
  const double t = engine::Runtime::Current().time.time - card.faceAnimationStartedAt;
  const bool typing = card.offerText.visibleCharacters >= 0;
  if (typing && static_cast<int>(t * 6) % 2 == 0) return "face_" + nameKey + "_speak";
  if (std::fmod(t, 3.7) > 3.55) return "face_" + nameKey + "_blink";
  return "face_" + nameKey + "_idle";
}
}  // namespace

void DrawOfferCard(Ui& ui, SpriteLookup sprite) {
  auto* card = game::OfferUI::instance();
  if (!card) return;
  if (card->showOfferButton.shown) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x - 12 * ui.scale, display.y - 12 * ui.scale), ImGuiCond_Always, ImVec2(1, 1));
    ImGui::Begin("##hiddenCard", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
    if (ImGui::Button(Localization::GetLocalized("ui_offer_showAgain").c_str())) card->ClickShowHiddenOffer();
    ImGui::End();
  }
  if (!card->offerMenu.shown) return;
  const game::Character* sender = game::Characters::Instance()->GetCharacter(card->currentSenderId);
  const float cardWidth = 400;
  if (BeginPaperPanel("##offer", kCard, cardWidth, sprite(kCard.sprite, cardWidth * ui.scale))) {
    // The portrait sits in the card's gilt frame, a third of the card wide.
    const float portrait = ImGui::GetWindowWidth() / 3;
    ImGui::SetCursorPosX((ImGui::GetWindowWidth() - portrait) / 2);
    if (ImTextureID face = sender ? sprite(FaceFrame(*card, sender->nameKey), portrait) : nullptr; face)
      ImGui::Image(face, ImVec2(portrait, portrait * 140 / 120));
    else if (ImTextureID unknown = sprite("face_unknown", portrait))
      ImGui::Image(unknown, ImVec2(portrait, portrait * 140 / 120));
    ImGui::Dummy(ImVec2(0, ImGui::GetWindowWidth() * 0.07f));  // below the card's crown
    Title(ui.title, card->characterName.text);
    RevealedParagraph(card->offerText);
    if (card->information.shown) {
      ImGui::Separator();
      RevealedParagraph(card->informationText);
      if (Button(Localization::GetLocalized("ui_close"))) card->HideInfoUI();
    }
    ImGui::Separator();
    const float third = (ImGui::GetContentRegionAvail().x - 2 * ImGui::GetStyle().ItemSpacing.x) / 3;
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.78f, 0.36f, 0.30f, 1));
    if (Button("\u2190 " + Localization::GetLocalized("ui_offer_decline"), third)) card->ClickedCancel();
    ImGui::PopStyleColor();
    ImGui::SameLine();
    if (Button(Localization::GetLocalized("ui_offer_later"), third)) card->ClickHideOffer();
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.45f, 0.70f, 0.40f, 1));
    if (Button(Localization::GetLocalized("ui_offer_accept") + " \u2192", third, true)) card->ClickedAllow();
    ImGui::PopStyleColor();
    if (!card->information.shown && ImGui::SmallButton(Localization::GetLocalized("ui_offer_whoIsThis").c_str()))
      card->ShowInfoUI();
  }
  EndPaperPanel();
  if (card->blindZone.shown)
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, ImGui::GetIO().DisplaySize.y * 0.55f), ImGui::GetIO().DisplaySize,
                                                  IM_COL32(10, 10, 10, 235));
}

}  // namespace app::views
