#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// A sprite's pixels at one scale, as the rasteriser made them.
struct Raster {
  int width = 0, height = 0;              // the pixels'
  int nativeWidth = 0, nativeHeight = 0;  // the drawing's own size, at the native scale
  std::vector<std::uint32_t> pixels;      // ARGB8888, row after row
};

// Rasterised sprites kept between runs in the player's cache folder, so a start
// need not draw every SVG again. A file is found by the SVG's content, the scale
// and the rasteriser that made it: an edited sprite or a new rasteriser never
// meets an old picture. The folder is only a help: when it cannot be written the
// game draws its sprites afresh, and an unreadable file is logged, kept aside and
// made anew.
class SpriteStore {
 public:
  // An empty folder keeps nothing. `rasteriser` names the library and its version.
  SpriteStore(std::string folder, std::string rasteriser);

  std::optional<Raster> Load(std::string_view svg, int pixelsPerUnit) const;
  void Save(std::string_view svg, int pixelsPerUnit, const Raster& raster) const;
  // Where the raster of this content and scale is kept.
  std::string FileFor(std::string_view svg, int pixelsPerUnit) const;

 private:
  std::string folder_;
  std::uint64_t rasteriserHash_;
  mutable bool writable_ = true;
};

}  // namespace app
