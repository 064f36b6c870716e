/*
 * Finds which screen areas of the interface need drawing again, and draws it inside one such area.
 * Compare copies each frame's draw lists, matches them by name with the copy kept in last_, and
 * adds to the caller's DirtyRegion the changed triangles where a list kept its shape, its whole
 * area otherwise. UiWholeAreas and RenderUiIn keep no state: the one lists triangles whose texture
 * is scaled, the other draws the triangles that reach an area. All of them get their rectangles in
 * renderer pixels through PixelsOf.
 */
#include "app/UiChanges.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>


namespace app {

namespace {

// Every pixel between `low` and `high` may touch, in the renderer's pixels.
SDL_Rect PixelsOf(ImVec2 low, ImVec2 high, const ImDrawData& data) {
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  // Rounding goes outward with one more pixel on each side: at scale 1, x from 10.4 to 20.2 gives
  // left 9 and right 22.
  const int left = static_cast<int>(std::floor((low.x - off.x) * scale.x)) - 1;
  const int top = static_cast<int>(std::floor((low.y - off.y) * scale.y)) - 1;
  const int right = static_cast<int>(std::ceil((high.x - off.x) * scale.x)) + 1;
  const int bottom = static_cast<int>(std::ceil((high.y - off.y) * scale.y)) + 1;
  return {left, top, right - left, bottom - top};
}

// An empty box is inside out, so the first point added sets both corners. Until then w() and h()
// are minus infinity; a single point gives 0.
struct Box {
  ImVec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
  void Add(ImVec2 p) {
    low = ImVec2(std::min(low.x, p.x), std::min(low.y, p.y));
    high = ImVec2(std::max(high.x, p.x), std::max(high.y, p.y));
  }
  float w() const { return high.x - low.x; }
  float h() const { return high.y - low.y; }
};

SDL_Rect AreaOf(const ImDrawList& list, const ImDrawData& data) {
  // Without vertices the box would stay infinite, and converting that to int is undefined.
  if (list.VtxBuffer.empty()) return {0, 0, 0, 0};
  Box box;
  for (const ImDrawVert& v : list.VtxBuffer) box.Add(v.pos);
  return PixelsOf(box.low, box.high, data);
}

}  // namespace

bool UiChanges::MarkChangedTriangles(const Window& before, const Window& now, const ImDrawData& data,
                                     DirtyRegion& dirty) {
  const auto sameCommand = [](const Command& a, const Command& b) {
    return std::memcmp(&a.clip, &b.clip, sizeof a.clip) == 0 && a.vertexOffset == b.vertexOffset &&
           a.indexOffset == b.indexOffset && a.count == b.count;
  };
  // Nothing is marked before this test passes, so on false the caller can mark the whole window
  // instead. Equal vertex counts and indices also let the loops below use one index into both
  // frames. Textures are left out: a swapped one keeps the shape.
  if (before.vertices.size() != now.vertices.size() || before.indices != now.indices ||
      !std::equal(before.commands.begin(), before.commands.end(), now.commands.begin(), now.commands.end(),
                  sameCommand))
    return false;
  for (std::size_t c = 0; c < now.commands.size(); ++c) {
    const Command& cmd = now.commands[c];
    const bool swapped = cmd.texture != before.commands[c].texture;
    // One box gathers the changed triangles of a command, so two small changes far apart also mark
    // what lies between them.
    Box changed;
    for (unsigned i = 0; i + 3 <= cmd.count; i += 3) {
      bool differs = swapped;
      for (unsigned k = 0; k < 3 && !differs; ++k) {
        const std::size_t v = cmd.vertexOffset + now.indices[cmd.indexOffset + i + k];
        differs = std::memcmp(&now.vertices[v], &before.vertices[v], sizeof(ImDrawVert)) != 0;
      }
      if (!differs) continue;
      for (unsigned k = 0; k < 3; ++k) {
        const std::size_t v = cmd.vertexOffset + now.indices[cmd.indexOffset + i + k];
        changed.Add(now.vertices[v].pos);
        changed.Add(before.vertices[v].pos);
      }
    }
    // A command without changes leaves the box infinite, which must not reach PixelsOf.
    if (changed.w() >= 0) dirty.Add(PixelsOf(changed.low, changed.high, data));
  }
  return true;
}

void UiChanges::Compare(const ImDrawData& data, DirtyRegion& dirty) {
  std::vector<Window> now(static_cast<std::size_t>(std::max(0, data.CmdListsCount)));
  for (std::size_t i = 0; i < now.size(); ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    Window& w = now[i];
    // Copied, since ImGui reuses its draw list buffers for the next frame, when this one is
    // compared.
    w.vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    w.indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    for (const ImDrawCmd& cmd : list.CmdBuffer)
      w.commands.push_back({cmd.ClipRect, cmd.UserCallback ? nullptr : cmd.TextureId, cmd.VtxOffset, cmd.IdxOffset,
                            cmd.ElemCount});
    w.area = AreaOf(list, data);
    // Two lists of one name (never seen) are told apart by their place.
    w.name = list._OwnerName ? list._OwnerName : "";
    // With "A" at places 0 and 2, the second becomes "A#2"; the map below keeps one window per
    // name.
    for (std::size_t j = 0; j < i; ++j)
      if (now[j].name == w.name) w.name += "#" + std::to_string(i);
  }
  // Windows are known by name: one that comes or goes does not disturb the others,
  // but a change in the order they lie over one another redraws them all.
  std::unordered_map<std::string, const Window*> before;
  // The map points into last_, so last_ may be replaced only after the loops below.
  for (const Window& w : last_) before.emplace(w.name, &w);
  std::vector<std::string> kept, keptBefore;
  // Names present in both frames, in each frame's own order. Going from A, B, C to A, C, D gives
  // A, C twice, so nothing is reordered; going to C, A gives C, A against A, C.
  for (const Window& w : now)
    if (before.count(w.name)) kept.push_back(w.name);
  for (const Window& w : last_)
    if (std::any_of(now.begin(), now.end(), [&](const Window& n) { return n.name == w.name; }))
      keptBefore.push_back(w.name);
  const bool reordered = kept != keptBefore;
  for (const Window& w : now) {
    const auto was = before.find(w.name);
    if (was == before.end()) {
      dirty.Add(w.area);
      continue;
    }
    if (reordered || !MarkChangedTriangles(*was->second, w, data, dirty)) {
      dirty.Add(was->second->area);
      dirty.Add(w.area);
    }
    // Matched windows leave the map, so what remains after the loop is the windows that are gone.
    before.erase(was);
  }
  for (const auto& [name, gone] : before) dirty.Add(gone->area);
  last_ = std::move(now);
}

std::vector<SDL_Rect> UiWholeAreas(const ImDrawData& data) {
  std::vector<SDL_Rect> areas;
  const ImVec2 scale = data.FramebufferScale;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      int texelsX = 0, texelsY = 0;
      auto* texture = static_cast<SDL_Texture*>(cmd.TextureId);
      if (cmd.UserCallback || !texture || SDL_QueryTexture(texture, nullptr, nullptr, &texelsX, &texelsY) != 0) continue;
      for (unsigned i = 0; i + 3 <= cmd.ElemCount; i += 3) {
        Box pos, uv;
        for (unsigned k = 0; k < 3; ++k) {
          const ImDrawVert& v = list.VtxBuffer[static_cast<int>(cmd.VtxOffset + list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i + k)])];
          pos.Add(v.pos);
          uv.Add(v.uv);
        }
        // A shape of one colour takes a single texel for all its corners: it is filled, not scaled.
        const bool plain = uv.w() == 0 && uv.h() == 0;
        // Even a fraction of a pixel more or less has the renderer scale the copy.
        constexpr float kSame = 0.01f;
        // The triangle's size in pixels against its size in texels: 16 texels across 8 units are
        // an exact copy at framebuffer scale 2, but scaled at 1.
        const bool scaled = std::fabs(pos.w() * scale.x - uv.w() * texelsX) > kSame ||
                            std::fabs(pos.h() * scale.y - uv.h() * texelsY) > kSame;
        if (!plain && scaled) areas.push_back(PixelsOf(pos.low, pos.high, data));
      }
    }
  }
  return areas;
}

void RenderUiIn(SDL_Renderer* renderer, const ImDrawData& data, const SDL_Rect& area) {
  const ImVec2 off = data.DisplayPos, scale = data.FramebufferScale;
  const float screenW = data.DisplaySize.x * scale.x, screenH = data.DisplaySize.y * scale.y;
  std::vector<ImDrawIdx> picked;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    for (const ImDrawCmd& cmd : list.CmdBuffer) {
      if (cmd.UserCallback) continue;
      // The command's own clipping, cut to the area.
      const ImVec2 low(std::max(0.0f, (cmd.ClipRect.x - off.x) * scale.x), std::max(0.0f, (cmd.ClipRect.y - off.y) * scale.y));
      const ImVec2 high(std::min(screenW, (cmd.ClipRect.z - off.x) * scale.x),
                        std::min(screenH, (cmd.ClipRect.w - off.y) * scale.y));
      if (high.x <= low.x || high.y <= low.y) continue;
      const SDL_Rect own{static_cast<int>(low.x), static_cast<int>(low.y), static_cast<int>(high.x - low.x),
                         static_cast<int>(high.y - low.y)};
      SDL_Rect clip;
      if (!SDL_IntersectRect(&own, &area, &clip)) continue;
      // Only the triangles that reach the area, taken by twos as the renderer pairs
      // them into rectangles, so each is drawn as it is in the whole interface.
      const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
      const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
      picked.clear();
      // 15 indices go as groups of 6, 6 and 3; the last is cut short to stay within the command.
      for (unsigned i = 0; i < cmd.ElemCount; i += 6) {
        const unsigned count = std::min(6u, cmd.ElemCount - i);
        Box box;
        for (unsigned k = 0; k < count; ++k) box.Add(vertices[indices[i + k]].pos);
        const SDL_Rect reach = PixelsOf(box.low, box.high, data);
        if (SDL_HasIntersection(&reach, &clip)) picked.insert(picked.end(), indices + i, indices + i + count);
      }
      if (picked.empty()) continue;
      SDL_RenderSetClipRect(renderer, &clip);
      // The picked indices count from the command's vertex offset, so the vertex pointers start
      // there and the vertex count is what the buffer holds from there on.
      SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.TextureId),
                            reinterpret_cast<const float*>(&vertices->pos), sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(&vertices->col), sizeof(ImDrawVert),
                            reinterpret_cast<const float*>(&vertices->uv), sizeof(ImDrawVert),
                            list.VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), picked.data(),
                            static_cast<int>(picked.size()), sizeof(ImDrawIdx));
    }
  }
  // The clip rectangle stays set on the renderer, so later drawing would be cut to the last
  // command's.
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace app
