/*
 * Checks the store that keeps rasterised sprites on disk and the cache that draws from it. A
 * stored raster is found again by its drawing, scale and rasteriser; what cannot be read is
 * reported, moved aside and made anew. The store tests work on small made-up rasters, and the
 * cache test renders a real sprite into a surface in memory. The cache test goes through two
 * starts over one folder, with the stored files overwritten in between.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/SpriteCache.h"
#include "app/SpriteStore.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace {

using testing_support::TempFolder;

// The native size is twice the raster's, so that 36x42 gives 72x84 and a mix-up of the two would
// show. Neighbouring pixels differ, so a shifted read would not compare equal.
app::Raster Checkers(int width, int height) {
  app::Raster r;
  r.width = width;
  r.height = height;
  r.nativeWidth = width * 2;
  r.nativeHeight = height * 2;
  for (int i = 0; i < width * height; ++i) r.pixels.push_back(i % 2 ? 0xFF102030u : 0x80FFFFFFu);
  return r;
}

const std::string kHouse = "<svg width=\"60\" height=\"70\"><rect width=\"60\" height=\"70\"/></svg>";

TEST(SpriteStore, ARasterComesBackOnlyForTheSameDrawingScaleAndRasteriser) {
  TempFolder folder("sprite-store");
  const app::SpriteStore store(folder.path.string(), "rasteriser 1");
  store.Save(kHouse, 60, Checkers(36, 42));
  const auto back = store.Load(kHouse, 60);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels, Checkers(36, 42).pixels);
  EXPECT_EQ(back->nativeWidth, 72);
  struct Case {
    const char* what;
    // One space at the end, which changes nothing in the picture, is enough to make it another
    // drawing.
    std::string svg;
    int scale;
    const char* rasteriser;
  } stale[] = {
      {"the sprite was edited", kHouse + " ", 60, "rasteriser 1"},
      {"another scale", kHouse, 70, "rasteriser 1"},
      {"a new rasteriser", kHouse, 60, "rasteriser 2"},
  };
  for (const Case& c : stale)
    EXPECT_FALSE(app::SpriteStore(folder.path.string(), c.rasteriser).Load(c.svg, c.scale)) << c.what;
}

TEST(SpriteStore, ADamagedFileIsKeptAsideAndMadeAnew) {
  TempFolder folder("sprite-store-damaged");
  const app::SpriteStore store(folder.path.string(), "rasteriser 1");
  store.Save(kHouse, 60, Checkers(36, 42));
  const std::string file = store.FileFor(kHouse, 60);
  const std::string whole = TempFolder::Read(file);
  // The changed pixel leaves the length as it was, so checking the file size would not find it;
  // the contents have to be checked as well.
  const std::string damaged[] = {
      "",                                                        // empty
      whole.substr(0, 20),                                       // cut inside the header
      whole.substr(0, whole.size() - 4),                         // a pixel short
      std::string(whole).replace(whole.size() - 3, 1, "\x7F"),   // a pixel changed
      "PNG\x89" + whole.substr(4),                               // someone else's file
  };
  for (const std::string& bytes : damaged) {
    // The stream is a temporary, so its bytes are on disk before Load opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    testing_support::LogCapture log;
    EXPECT_FALSE(store.Load(kHouse, 60).has_value());
    EXPECT_TRUE(log.Contains("drawn afresh")) << bytes.size();
    EXPECT_FALSE(std::filesystem::exists(file)) << "the damaged file is moved aside";
    store.Save(kHouse, 60, Checkers(36, 42));
    EXPECT_TRUE(store.Load(kHouse, 60).has_value()) << "and made anew";
  }
  std::size_t kept = 0;
  // Counts the files beside the good one. The test asks for one at least, not one for each kind of
  // damage, so a later damaged file may take the place of an earlier one.
  for (const auto& entry : std::filesystem::directory_iterator(folder.path)) kept += entry.path() != file;
  EXPECT_GE(kept, 1u) << "what could not be read is kept";
}

TEST(SpriteStore, AFolderThatCannotBeWrittenOnlyCostsTheRasterising) {
  TempFolder folder("sprite-store-blocked");
  // No folder can be made below a plain file, whatever rights the user has, so this fails for root
  // too, which withdrawn write permission would not.
  const std::string blocked = (folder.path / "not-a-folder").string();
  std::ofstream(blocked) << "a file where the folder should be";
  testing_support::LogCapture log;
  const app::SpriteStore store(blocked + "/sprites", "rasteriser 1");
  // Saving must come back without throwing; the failure may show in the log and in the empty Load
  // that follows.
  store.Save(kHouse, 60, Checkers(4, 4));
  EXPECT_FALSE(store.Load(kHouse, 60).has_value());
  EXPECT_TRUE(log.Contains("drawn afresh"));
}

// The sprites of a frame are rasterised when first drawn, and a size the screen
// no longer draws is let go once another size of the same sprite is drawn.
TEST(SpriteCache, ASizeNoLongerDrawnIsLetGoAndADamagedStoredRasterIsDrawnAfresh) {
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  // The renderer paints into the surface's memory, which is why the surface is freed after it at
  // the end.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
  TempFolder store("sprite-cache-store");
  const std::string sprites = ZENTRAVIA_SOURCE_DIR "/assets/sprites";
  {
    // The block ends the cache while its renderer still exists, and before the stored files are
    // counted and overwritten.
    app::SpriteCache cache(renderer, sprites, store.path.string());
    EXPECT_NE(cache.Get("hex_reich", 100).texture, nullptr);
    // The first frame draws size 100 and the second size 60. When the second ends, 100 was not
    // drawn in it and is dropped, which leaves one texture.
    cache.EndFrame();
    EXPECT_EQ(cache.Get("hex_reich", 60).pixelsPerUnit, 60);
    cache.EndFrame();
    EXPECT_EQ(cache.textures(), 1u) << "the size of the frame before is gone";
    // An unknown name gives an entry with no texture, and it must leave nothing on disk: the count
    // below stays at two.
    EXPECT_EQ(cache.Get("no_such_sprite", 100).texture, nullptr);
  }
  std::size_t stored = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(store.path)) ++stored;
  EXPECT_EQ(stored, 2u) << "both sizes are kept for the next start";
  // The next start reads them; a damaged one is drawn afresh and written again.
  for (const auto& entry : std::filesystem::directory_iterator(store.path))
    std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "ZSPR scribbled over";
  {
    testing_support::LogCapture log;
    app::SpriteCache cache(renderer, sprites, store.path.string());
    const auto& again = cache.Get("hex_reich", 60);
    EXPECT_NE(again.texture, nullptr);
    EXPECT_EQ(again.pixelsPerUnit, 60);
    EXPECT_TRUE(log.Contains("drawn afresh"));
  }
  // One file is enough, since this start drew size 60 and left the damaged 100 alone. The scribble
  // is 19 bytes long, far below the 256 asked for, so it cannot pass for a raster.
  bool rewritten = false;
  for (const auto& entry : std::filesystem::directory_iterator(store.path))
    rewritten |= entry.path().extension() == ".raster" && TempFolder::Read(entry.path()).size() > 64 * 4;
  EXPECT_TRUE(rewritten);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(screen);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
