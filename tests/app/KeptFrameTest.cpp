#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "chronicle/app/DrawnLevel.h"
#include "engine/Display.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/map/Hex.h"
#include "game/map/Map.h"
#include "game/ui/IndicatorUI.h"
#include "game/ui/OfferUI.h"
#include "game/units/Unit.h"
#include "support/LevelFixture.h"

namespace {

// The program's frame, which keeps what did not change, drawing a busy level.
struct KeptFrame : testing_support::LevelFixture, chronicle_tests::DrawnLevel {
  KeptFrame() : DrawnLevel(640, 360, 1.0f) {}
  void SetUp() override {
    LoadLevel();
    player = runtime().scene().CreateObject("Automatic player").AddComponent<game::AutoPlayer>(
        game::AutoplayMode::Random, 77);
    player->moveSoldiers = true;
    Run(20);  // cards come and go, soldiers are on their way
  }
  std::vector<std::uint32_t> Picture(bool kept) {
    frame_->keepPictures = kept;
    Draw(runtime(), 1);
    SDL_LockSurface(picture_);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y)
      std::memcpy(&pixels[static_cast<std::size_t>(y) * width_],
                  static_cast<const char*>(picture_->pixels) + static_cast<std::ptrdiff_t>(y) * picture_->pitch,
                  static_cast<std::size_t>(width_) * 4);
    SDL_UnlockSurface(picture_);
    return pixels;
  }
  // How many pixels differ, and where the first one is.
  static std::string Difference(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int width) {
    int count = 0, first = -1;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i] && count++ == 0) first = static_cast<int>(i);
    if (count == 0) return "";
    return std::to_string(count) + " pixels, the first at " + std::to_string(first % width) + "," +
           std::to_string(first / width);
  }
  engine::Camera* Camera() { return runtime().FindObjectOfType<engine::Camera>(); }
  game::AutoPlayer* player = nullptr;
};

// Each frame drawn from what was kept is compared with the same frame drawn whole,
// through moving soldiers, cards, a camera pan and zoom, a house built and pulled down.
TEST_F(KeptFrame, LooksTheSameAsTheFrameDrawnWholeWhateverChanges) {
  Picture(true);
  const int redrawsAtStart = frame_->world().mapRedraws();
  // The free hex of land nearest the middle of the screen, where a house shows.
  game::Hex* site = nullptr;
  const engine::Vec3 middle = Camera()->gameObject().WorldPosition();
  float nearest = 1e9f;
  for (auto& column : game::Map::Instance()->hexes)
    for (game::Hex* hex : column) {
      if (!hex || !hex->IsEmpty() || hex->reliefType == game::ReliefType::Water) continue;
      const engine::Vec3 at = hex->gameObject().WorldPosition();
      const float distance = (at.x - middle.x) * (at.x - middle.x) + (at.y - middle.y) * (at.y - middle.y);
      if (distance < nearest) nearest = distance, site = hex;
    }
  ASSERT_NE(site, nullptr);
  struct Moment {
    int frame;
    const char* what;
    std::function<void()> act;
  };
  const std::vector<Moment> moments{
      {10, "the camera pans", [&] { Camera()->gameObject().transform.localPosition.x += 0.37f; }},
      {20, "the camera zooms", [&] { Camera()->orthographicSize *= 1.2f; }},
      {30, "a house is built", [&] { site->Build("House_Reich"); }},
      {40, "the house is pulled down", [&] { site->ClearBuilding(); }},
  };
  int mapRedrawsExpected = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    const Moment* now = nullptr;
    for (const Moment& m : moments)
      if (m.frame == frame) now = &m;
    const int redrawsBefore = frame_->world().mapRedraws();
    if (now) now->act();
    runtime().Step(1.0 / 30.0);
    const auto kept = Picture(true);
    if (now) {
      EXPECT_GT(frame_->world().mapRedraws(), redrawsBefore) << now->what << ": the map was not drawn again";
      ++mapRedrawsExpected;
    }
    const auto whole = Picture(false);
    ASSERT_EQ(Difference(kept, whole, width_), "") << "frame " << frame << (now ? std::string(", ") + now->what : "");
  }
  // The map stood still between those moments: it was not drawn again every frame.
  EXPECT_LT(frame_->world().mapRedraws() - redrawsAtStart, 60 / 4) << mapRedrawsExpected << " moments";
}

// A soldier led under the windows (the HUD strip's edge and figures, the card's
// art and writing), a HUD figure that changes its width, the card put away and
// brought back: each kept frame equals the frame drawn whole, and a soldier under
// the card draws again only a part of it, not the whole card.
TEST_F(KeptFrame, ASoldierUnderTheWindowsIsDrawnAgainOnlyWhereHeWalks) {
  player->answerAfter = 1e9;  // the card stays up until the test puts it away
  auto* offers = game::OfferUI::instance();
  ASSERT_NE(offers, nullptr);
  for (int i = 0; i < 3000 && !offers->offerMenu.shown; ++i) runtime().Step(1.0 / 30.0);
  ASSERT_TRUE(offers->offerMenu.shown);
  const auto units = runtime().FindObjectsOfType<game::Unit>();
  ASSERT_FALSE(units.empty());
  engine::GameObject& soldier = units.front()->gameObject();
  Picture(true);
  const ImGuiWindow* card = Shown("##offer");
  const ImGuiWindow* hud = Shown("##hud");
  ASSERT_TRUE(card && hud);
  const ImVec2 cardAt = card->Pos, cardSize = card->Size, hudAt = hud->Pos, hudSize = hud->Size;
  // Along the strip's lower edge, then down through the card from corner to corner.
  auto walk = [&](int frame) -> ImVec2 {
    if (frame <= 10) return {hudAt.x + hudSize.x * frame / 10, hudAt.y + hudSize.y};
    const float t = (frame - 10) / 20.0f;
    return {cardAt.x + cardSize.x * t, cardAt.y + cardSize.y * t};
  };
  std::vector<long> underTheCard;
  for (int frame = 1; frame <= 40; ++frame) {
    std::string what = "the soldier walks under the windows";
    const bool windowsChange = frame == 32 || frame == 34 || frame == 37;
    if (frame == 32) {
      what = "a HUD figure grows wider";
      game::IndicatorUI::instance()->rating.text += "000";
    }
    if (frame == 34) {
      what = "the card is put away";
      offers->ClickHideOffer();
    }
    if (frame == 37) {
      what = "the card comes back";
      offers->ClickShowHiddenOffer();
    }
    runtime().Step(1.0 / 30.0);
    const ImVec2 at = walk(std::min(frame, 30));
    const engine::Vec2 world = frame_->world().view().ToWorld({at.x, at.y});
    const engine::Vec3 from = soldier.WorldPosition();
    soldier.transform.localPosition.x += world.x - from.x;
    soldier.transform.localPosition.y += world.y - from.y;
    ASSERT_NEAR(soldier.WorldPosition().x, world.x, 1e-3) << "the soldier is not where he was led";
    // A window takes its new size a frame after its contents: the kept frame is
    // compared once the interface has settled, so both pictures show the same one.
    if (windowsChange) Picture(true);
    const auto kept = Picture(true);
    if (frame > 12 && frame < 30) underTheCard.push_back(frame_->redrawnPixels());
    const auto whole = Picture(false);
    ASSERT_EQ(Difference(kept, whole, width_), "") << "frame " << frame << ", " << what;
  }
  std::sort(underTheCard.begin(), underTheCard.end());
  EXPECT_LT(underTheCard[underTheCard.size() / 2], static_cast<long>(cardSize.x * cardSize.y * 3 / 4))
      << "a soldier under the card has the whole card drawn again";
}

}  // namespace
