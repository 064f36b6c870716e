/*
 * Turns a sprite's name into a texture at the scale asked for. Get looks first among the live
 * textures, then in the store on disk, and only then rasterises the SVG, whose text and native
 * size SourceOf keeps in memory for further scales. A name that fails goes into `failed_`, which
 * Get and WorldSize both consult first, so it is logged once and not tried again by this cache.
 * EndFrame must close each drawn frame: its counter is what tells a size in use from one left
 * behind.
 */
#include "app/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "engine/Files.h"
#include "engine/Log.h"

namespace app {

namespace {

// The library that draws the SVGs and the way we keep its pixels: a new one of
// either makes every kept raster stale.
std::string Rasteriser() {
  const SDL_version* v = IMG_Linked_Version();
  return "SDL_image " + std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch) +
         ", ARGB8888 rows";
}

// Reads one attribute of a tag as a positive whole number, or 0. In `<svg stroke-width="2"
// width="240"` the first "width" follows a hyphen and is passed over, and the second gives 240. A
// value such as "240px" or "12.5" stops the parse before the closing quote and gives 0, which
// sends SourceOf to the rasteriser for the size.
int AttributeOf(std::string_view tag, std::string_view name) {
  for (std::size_t at = tag.find(name); at != tag.npos; at = tag.find(name, at + 1)) {
    // " width=" but not "stroke-width=".
    const bool whole = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
    const std::size_t value = at + name.size();
    if (!whole || tag.substr(value, 2) != "=\"") continue;
    int number = 0;
    const char* first = tag.data() + value + 2;
    const char* last = tag.data() + tag.size();
    const auto [end, error] = std::from_chars(first, last, number);
    // Only a plain number of pixels: units and fractions are left to the rasteriser.
    if (error != std::errc() || end == last || *end != '"' || number <= 0) return 0;
    return number;
  }
  return 0;
}

// Copies a surface into a Raster of its own; the caller still frees `surface`. A failed conversion
// gives a raster of width 0, which Get treats as a failure.
Raster RasterOf(SDL_Surface* surface, int nativeWidth, int nativeHeight) {
  Raster raster;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return raster;
  raster.width = argb->w;
  raster.height = argb->h;
  raster.nativeWidth = nativeWidth;
  raster.nativeHeight = nativeHeight;
  raster.pixels.resize(static_cast<std::size_t>(argb->w) * argb->h);
  SDL_LockSurface(argb);
  // Row by row, because SDL may pad a surface's rows: `pitch` can exceed width * 4, while the
  // raster's rows lie close together.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(raster.pixels.data() + static_cast<std::size_t>(y) * argb->w,
                static_cast<const char*>(argb->pixels) + static_cast<std::size_t>(y) * argb->pitch,
                static_cast<std::size_t>(argb->w) * 4);
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return raster;
}

}  // namespace

// Only the opening svg tag is searched, so the width of a shape inside the drawing is not mistaken
// for the drawing's own. Both sides must be plain, or neither counts.
std::pair<int, int> SvgSize(std::string_view svg) {
  const std::size_t open = svg.find("<svg");
  const std::size_t close = open == svg.npos ? svg.npos : svg.find('>', open);
  if (close == svg.npos) return {0, 0};
  const std::string_view tag = svg.substr(open, close - open);
  const int width = AttributeOf(tag, "width"), height = AttributeOf(tag, "height");
  return width > 0 && height > 0 ? std::make_pair(width, height) : std::make_pair(0, 0);
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string folder, std::string storeFolder)
    : renderer_(renderer), folder_(std::move(folder)), store_(std::move(storeFolder), Rasteriser()) {}

// The renderer must outlive the cache, since SDL frees a renderer's textures along with it.
SpriteCache::~SpriteCache() {
  for (auto& [key, entry] : textures_)
    if (entry.sprite.texture) SDL_DestroyTexture(entry.sprite.texture);
}

// Gives the SVG's text and native size, reading the file on first use. The pointer stays good as
// long as the cache does: entries are not erased, and a map does not move them when others are
// added. A missing file leaves the text empty and the size 0, and so ends in the error below.
const SpriteCache::Source* SpriteCache::SourceOf(const std::string& name) {
  if (auto found = sources_.find(name); found != sources_.end()) return &found->second;
  const std::string path = folder_ + "/" + name + ".svg";
  Source source;
  if (auto text = engine::Files::Read(path)) source.svg = std::move(*text);
  std::tie(source.width, source.height) = SvgSize(source.svg);
  if (source.width == 0 && !source.svg.empty()) {
    // A size the file does not spell out plainly: the rasteriser knows it.
    SDL_RWops* file = SDL_RWFromConstMem(source.svg.data(), static_cast<int>(source.svg.size()));
    if (SDL_Surface* probe = file ? IMG_LoadSVG_RW(file) : nullptr) {
      source.width = probe->w;
      source.height = probe->h;
      SDL_FreeSurface(probe);
    }
    if (file) SDL_RWclose(file);
  }
  if (source.width <= 0 || source.height <= 0) {
    engine::Log::Error("Sprite " + path + " could not be loaded: " + (source.svg.empty() ? "no such file" : IMG_GetError()));
    failed_.insert(name);
    return nullptr;
  }
  return &sources_.emplace(name, std::move(source)).first->second;
}

std::pair<float, float> SpriteCache::WorldSize(const std::string& name) {
  if (name.empty() || failed_.count(name)) return {0.0f, 0.0f};
  const Source* source = SourceOf(name);
  if (!source) return {0.0f, 0.0f};
  return {source->width / kNativePixelsPerUnit, source->height / kNativePixelsPerUnit};
}

// The surface only borrows the raster's pixels and does not free them. The texture has its own
// copy, so the raster may go once this returns.
SDL_Texture* SpriteCache::TextureOf(const Raster& raster) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(raster.pixels.data()),
                                                            raster.width, raster.height, 32, raster.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  return texture;
}

const SpriteCache::Sprite& SpriteCache::Get(const std::string& name, float pixelsPerUnit, int step) {
  static const Sprite none;
  if (name.empty() || failed_.count(name)) return none;
  step = std::max(1, step);
  // Rounds to the nearest step, but not below one: with step 10, 87.4 pixels per unit become 90,
  // 84 become 80, and 3 become 10 rather than 0. Nearby scales thus share one texture.
  const int bucket = std::max(step, static_cast<int>(std::lround(pixelsPerUnit / step)) * step);
  if (auto found = textures_.find({name, bucket}); found != textures_.end()) {
    found->second.lastUsed = frame_;
    return found->second.sprite;
  }
  const Source* source = SourceOf(name);
  if (!source) return none;

  std::optional<Raster> raster = store_.Load(source->svg, bucket);
  if (!raster) {
    // A drawing 240 wide at bucket 50 has scale 0.5 and is rasterised 120 pixels wide; the floor
    // of 1 keeps a thin sprite from rounding away to nothing.
    const float scale = bucket / kNativePixelsPerUnit;
    SDL_RWops* file = SDL_RWFromConstMem(source->svg.data(), static_cast<int>(source->svg.size()));
    SDL_Surface* surface =
        file ? IMG_LoadSizedSVG_RW(file, std::max(1, static_cast<int>(std::lround(source->width * scale))),
                                   std::max(1, static_cast<int>(std::lround(source->height * scale))))
             : nullptr;
    if (file) SDL_RWclose(file);
    if (surface) {
      raster = RasterOf(surface, source->width, source->height);
      SDL_FreeSurface(surface);
      store_.Save(source->svg, bucket, *raster);
    }
  }
  Entry entry;
  entry.lastUsed = frame_;
  Sprite& sprite = entry.sprite;
  // Taken from the native size and not from the pixels, so the rounding of a bucket does not
  // change how large the sprite stands in the world.
  sprite.worldWidth = source->width / kNativePixelsPerUnit;
  sprite.worldHeight = source->height / kNativePixelsPerUnit;
  if (raster && raster->width > 0) {
    sprite.pixelWidth = raster->width;
    sprite.pixelHeight = raster->height;
    sprite.pixelsPerUnit = static_cast<float>(bucket);
    sprite.texture = TextureOf(*raster);
  }
  if (!sprite.texture) {
    engine::Log::Error("Sprite " + folder_ + "/" + name + ".svg could not be rasterised: " + SDL_GetError());
    failed_.insert(name);
    return none;
  }
  // The map does not move its entries, so this reference survives later calls to Get and ends only
  // when EndFrame drops the entry.
  return textures_.emplace(std::make_pair(name, bucket), entry).first->second.sprite;
}

void SpriteCache::EndFrame() {
  // These views point into the keys of `textures_`. They stay good through the erasing loop
  // because an entry drawn in this frame fails both tests for removal.
  std::set<std::string_view> drawnNow;
  for (const auto& [key, entry] : textures_)
    if (entry.lastUsed == frame_) drawnNow.insert(key.first);
  for (auto it = textures_.begin(); it != textures_.end();) {
    const Entry& entry = it->second;
    const bool superseded = entry.lastUsed != frame_ && drawnNow.count(it->first.first);
    // When a zoom moves a sprite from 80 to 90, the texture at 80 goes at the end of the first
    // frame that draws only 90. A sprite last drawn in frame 10 and at no size since goes at the
    // end of frame 611.
    if (superseded || frame_ - entry.lastUsed > kForgetAfterFrames) {
      SDL_DestroyTexture(entry.sprite.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

}  // namespace app
