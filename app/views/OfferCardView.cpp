#include <cmath>

#include "app/views/Focus.h"
#include "app/views/Views.h"
#include "app/views/Widgets.h"
#include "engine/Runtime.h"
#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "game/persistence/Localization.h"
#include "game/ui/IndicatorUI.h"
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

// The card's gilt portrait frame and the top of its writing, in the art's pixels.
constexpr float kPortraitLeft = 120, kPortraitTop = 30, kPortraitWidth = 120, kPortraitHeight = 140;
constexpr float kWritingTop = 212;
constexpr float kCardWidth = 440;

void Portrait(const game::OfferUI& card, SpriteLookup& sprite, float k) {
  const game::Character* sender = game::Characters::Instance()->GetCharacter(card.currentSenderId);
  const ImVec2 size(kPortraitWidth * k, kPortraitHeight * k);
  ImGui::SetCursorPos(ImVec2(kPortraitLeft * k, kPortraitTop * k));
  if (ImTextureID face = sender ? sprite(FaceFrame(card, sender->nameKey), size.x) : nullptr)
    ImGui::Image(face, size);
  else if (ImTextureID unknown = sprite("face_unknown", size.x))
    ImGui::Image(unknown, size);
  else
    ImGui::Dummy(size);
}

// The price, and what the treasury lacks to pay it, stand above the answers:
// the player sees both before signing.
float PriceHeight(const game::IndicatorUI* indicators) {
  if (!indicators || !indicators->priceTable.shown) return 0;
  return ImGui::GetTextLineHeightWithSpacing() * (indicators->Shortfall() > 0 ? 2 : 1);
}

void Price(const game::IndicatorUI* indicators) {
  if (!indicators || !indicators->priceTable.shown) return;
  ImGui::TextUnformatted(indicators->PriceLine().c_str());
  if (indicators->Shortfall() > 0) WarningText(indicators->ShortfallLine());
}

// The quieter choices (later, who is this) sit on slimmer buttons under the answers.
ImVec2 SlimPadding() {
  const ImVec2 padding = ImGui::GetStyle().FramePadding;
  return ImVec2(padding.x, padding.y * 0.35f);
}

float AnswersHeight() {
  return ImGui::GetFrameHeightWithSpacing() + ImGui::GetFontSize() + 2 * SlimPadding().y +
         ImGui::GetStyle().ItemSpacing.y;
}

// Refuse on the left and sign on the right, as the arrow keys go.
void Answers(game::OfferUI& card) {
  const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.78f, 0.36f, 0.30f, 1));
  const bool declined = Button("\u2190 " + Localization::GetLocalized("ui_offer_decline") + "###decline", half);
  ImGui::PopStyleColor();
  ImGui::SameLine();
  ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.45f, 0.70f, 0.40f, 1));
  const bool accepted = Button(Localization::GetLocalized("ui_offer_accept") + " \u2192###accept", half, true);
  ImGui::PopStyleColor();
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, SlimPadding());
  const bool later = Button(Localization::GetLocalized("ui_offer_later") + "###later", half);
  ImGui::SameLine();
  const bool biography = card.information.shown;
  const bool who =
      Button(Localization::GetLocalized(biography ? "ui_offer_backToOffer" : "ui_offer_whoIsThis") + "###who", half);
  ImGui::PopStyleVar();
  // Act after drawing: an answer takes the card down.
  if (who) biography ? card.HideInfoUI() : card.ShowInfoUI();
  if (declined)
    card.ClickedCancel();
  else if (accepted)
    card.ClickedAllow();
  else if (later)
    card.ClickHideOffer();
}

}  // namespace

void DrawOfferCard(Ui& ui, SpriteLookup sprite) {
  auto* card = game::OfferUI::instance();
  if (!card) return;
  if (card->showOfferButton.shown) {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos(ImVec2(display.x - 12 * ui.scale, display.y - 12 * ui.scale), ImGuiCond_Always,
                            ImVec2(1, 1));
    // With the map on top, the keyboard's way back to the card put aside.
    BeginOwned("##hiddenCard",
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings,
               OnTop(game::Screen::Map));
    if (ImGui::Button(Localization::GetLocalized("ui_offer_showAgain").c_str())) card->ClickShowHiddenOffer();
    DefaultFocus();
    ImGui::End();
  }
  if (!card->offerMenu.shown) return;
  const auto* indicators = game::IndicatorUI::instance();
  if (BeginPaperPanel("##offer", kCard, kCardWidth, sprite,
                      OnTop(game::Screen::Card))) {
    const float k = PaperScale(kCard);
    Portrait(*card, sprite, k);
    ImGui::SetCursorPosY(kWritingTop * k);
    Title(ui.title, card->characterName.text);
    // The text scrolls within the card when it is long; the price and the answers stay on it.
    const bool biography = card->information.shown;
    BeginPaperText(biography ? "##biography" : "##offerText", PriceHeight(indicators) + AnswersHeight());
    RevealedParagraph(biography ? card->informationText : card->offerText);
    EndPaperText();
    Price(indicators);
    Answers(*card);
  }
  EndPaperPanel();
  if (card->blindZone.shown)
    ImGui::GetForegroundDrawList()->AddRectFilled(ImVec2(0, ImGui::GetIO().DisplaySize.y * 0.55f),
                                                  ImGui::GetIO().DisplaySize, IM_COL32(10, 10, 10, 235));
}

}  // namespace app::views
