#include "app/DirtyRegion.h"

namespace app {

namespace {
long Area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }
}  // namespace

void DirtyRegion::Add(const SDL_Rect& area) {
  SDL_Rect grown;
  if (whole() || !SDL_IntersectRect(&area, &screen_, &grown)) return;
  // A rectangle that swallows another may now meet a third: go round until none is met.
  for (bool met = true; met;) {
    met = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (!SDL_HasIntersection(&*it, &grown)) continue;
      SDL_UnionRect(&*it, &grown, &grown);
      rects_.erase(it);
      met = true;
      break;
    }
  }
  rects_.push_back(grown);
  long covered = 0;
  for (const SDL_Rect& r : rects_) covered += Area(r);
  // Past two thirds of the screen, one copy of it all beats many small ones.
  if (covered * 3 > Area(screen_) * 2) AddAll();
}

void DirtyRegion::Swallow(const std::vector<SDL_Rect>& wholes) {
  // Each round either leaves the region as it is or grows it, so it ends.
  for (bool grew = true; grew && !whole();) {
    grew = false;
    for (const SDL_Rect& piece : wholes) {
      SDL_Rect cut;
      for (const SDL_Rect& r : rects_) {
        if (!SDL_IntersectRect(&r, &piece, &cut) || SDL_RectEquals(&cut, &piece)) continue;
        // Only the part on the screen counts: the rest is never drawn.
        SDL_Rect shown;
        if (SDL_IntersectRect(&piece, &screen_, &shown) && SDL_RectEquals(&cut, &shown)) continue;
        Add(piece);
        grew = true;
        break;
      }
    }
  }
}

}  // namespace app
