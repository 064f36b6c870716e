/*
 * Keeps rasters on disk, one file for each content, scale and rasteriser: a fixed header, then the
 * raw pixels. Save writes both in one atomic step, and Load hands pixels out only after the
 * header, the length and the digest agree with what was asked for. An empty `folder_` switches
 * both off, while a failed write stops only further saves, so rasters already there can still be
 * loaded.
 */
#include "app/SpriteStore.h"

#include <cstdio>
#include <cstring>

#include "app/Digest.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace app {

namespace {

constexpr char kMagic[4] = {'Z', 'S', 'P', 'R'};
constexpr std::uint32_t kFormat = 1;
// Bounds the sides a header may claim before Load multiplies them: 8192 x 8192 x 4 is 268435456
// bytes at most.
constexpr int kMaxSide = 8192;

// Written and read as raw memory, so the order and width of the fields are the file format: 48
// bytes, with `pixelsDigest` at offset 40. Changing them calls for a new kFormat, so that older
// files are turned away.
struct Header {
  char magic[4];
  std::uint32_t format;
  std::uint64_t key;
  std::int32_t pixelsPerUnit, nativeWidth, nativeHeight, width, height;
  std::uint32_t reserved;  // keeps the digest aligned without padding
  std::uint64_t pixelsDigest;
};

// The scale and the rasteriser's hash go into the seed, so the same SVG gets another key when
// either changes. The multiplier spreads small scales over all 64 bits before they are mixed in.
std::uint64_t KeyOf(std::string_view svg, int pixelsPerUnit, std::uint64_t rasteriser) {
  return Digest(svg, rasteriser ^ (static_cast<std::uint64_t>(pixelsPerUnit) * 0x9E3779B97F4A7C15ull));
}

std::string_view PixelBytes(const Raster& raster) {
  return {reinterpret_cast<const char*>(raster.pixels.data()), raster.pixels.size() * sizeof(std::uint32_t)};
}

}  // namespace

SpriteStore::SpriteStore(std::string folder, std::string rasteriser)
    : folder_(std::move(folder)), rasteriserHash_(Digest(rasteriser)) {
  if (!folder_.empty() && !engine::Files::CreateDirectories(folder_)) {
    engine::Log::Warning("Sprite cache folder " + folder_ + " cannot be made; sprites are drawn afresh each start");
    folder_.clear();
  }
}

// Sixteen hex digits of the key, then the scale, as in "-90.raster"; even the longest int fits the
// buffer. Load and Save test `folder_` first, since an empty one would give a path at the root.
std::string SpriteStore::FileFor(std::string_view svg, int pixelsPerUnit) const {
  char name[48];
  std::snprintf(name, sizeof name, "%016llx-%d.raster",
                static_cast<unsigned long long>(KeyOf(svg, pixelsPerUnit, rasteriserHash_)), pixelsPerUnit);
  return folder_ + "/" + name;
}

std::optional<Raster> SpriteStore::Load(std::string_view svg, int pixelsPerUnit) const {
  if (folder_.empty()) return std::nullopt;
  const std::string path = FileFor(svg, pixelsPerUnit);
  if (!engine::Files::Exists(path)) return std::nullopt;
  const std::optional<std::string> bytes = engine::Files::Read(path);
  const char* fault = nullptr;
  Header header{};
  if (!bytes || bytes->size() < sizeof header) {
    fault = "too short";
  } else {
    std::memcpy(&header, bytes->data(), sizeof header);
    // Tested before the length is computed, because a negative side would turn into a huge
    // unsigned number there. A 240 x 120 raster must come to exactly 48 + 4 * 28800 = 115248
    // bytes.
    const bool sane = header.width > 0 && header.height > 0 && header.width <= kMaxSide && header.height <= kMaxSide;
    if (std::memcmp(header.magic, kMagic, 4) != 0 || header.format != kFormat)
      fault = "not a sprite raster of this game";
    else if (header.key != KeyOf(svg, pixelsPerUnit, rasteriserHash_) || header.pixelsPerUnit != pixelsPerUnit)
      fault = "made for another sprite";
    else if (!sane || bytes->size() != sizeof header + std::size_t{4} * header.width * header.height)
      fault = "of the wrong size";
    else if (Digest(std::string_view(*bytes).substr(sizeof header)) != header.pixelsDigest)
      fault = "damaged";
  }
  if (fault) {
    // Moving the file away frees its name, so the Save that follows a fresh drawing can put a good
    // one there.
    const std::string aside = engine::Files::MoveAside(path);
    engine::Log::Warning("Sprite cache file " + path + " is " + fault + "; the sprite is drawn afresh" +
                         (aside.empty() ? std::string() : " (the file is kept as " + aside + ")"));
    return std::nullopt;
  }
  Raster raster;
  raster.width = header.width;
  raster.height = header.height;
  raster.nativeWidth = header.nativeWidth;
  raster.nativeHeight = header.nativeHeight;
  raster.pixels.resize(static_cast<std::size_t>(header.width) * header.height);
  std::memcpy(raster.pixels.data(), bytes->data() + sizeof header, raster.pixels.size() * sizeof(std::uint32_t));
  return raster;
}

void SpriteStore::Save(std::string_view svg, int pixelsPerUnit, const Raster& raster) const {
  if (folder_.empty() || !writable_) return;
  const std::size_t size = sizeof(Header) + raster.pixels.size() * sizeof(std::uint32_t);
  // A picture larger than a file the game reads back is not worth keeping.
  if (size > engine::Files::kMaxFileBytes ||
      raster.pixels.size() != static_cast<std::size_t>(raster.width) * raster.height)
    return;
  // Starts from zeros, so `reserved` has a fixed value in the file.
  Header header{};
  std::memcpy(header.magic, kMagic, 4);
  header.format = kFormat;
  header.key = KeyOf(svg, pixelsPerUnit, rasteriserHash_);
  header.pixelsPerUnit = pixelsPerUnit;
  header.nativeWidth = raster.nativeWidth;
  header.nativeHeight = raster.nativeHeight;
  header.width = raster.width;
  header.height = raster.height;
  header.pixelsDigest = Digest(PixelBytes(raster));
  std::string data(reinterpret_cast<const char*>(&header), sizeof header);
  data.append(PixelBytes(raster));
  if (!engine::Files::WriteAtomic(FileFor(svg, pixelsPerUnit), data)) {
    // A read-only cache stays read-only for the run: one line in the log is enough.
    engine::Log::Warning("Sprite cache folder " + folder_ + " cannot be written; sprites are drawn afresh next start");
    // Save is const, hence the mutable flag; it lasts as long as this store.
    writable_ = false;
  }
}

}  // namespace app
