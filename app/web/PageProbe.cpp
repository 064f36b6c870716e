/*
 * Records the labelled items Dear ImGui reports while a frame is built, and gives them to the
 * page's script as JSON along with the context's windows. The hooks append to one list, EndFrame
 * turns it into the finished one, and ZentraviaProbe reads only that. Nothing is gathered until
 * Enable has found the address parameter and a later EndFrame has switched the hooks on.
 */
#include "app/web/PageProbe.h"

#include <emscripten.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

struct Item {
  std::string window, label;
  ImRect rect;
  bool checked;
};
bool enabled = false;
std::vector<Item> drawing, shown;
// Outlives the call because the page is handed a bare pointer into it; the next probe overwrites
// the text.
std::string answer;

}  // namespace

// Dear ImGui's item hooks, called for each item while the hooks are on.
void ImGuiTestEngineHook_ItemAdd(ImGuiContext*, const ImRect&, ImGuiID) {}
void ImGuiTestEngineHook_ItemInfo(ImGuiContext* ctx, ImGuiID, const char* label, ImGuiItemStatusFlags flags) {
  if (!label) return;
  // Name and label are copied, since the caller's label buffer need not last until the page asks.
  drawing.push_back({ctx->CurrentWindow ? ctx->CurrentWindow->Name : "", label, ctx->LastItemData.Rect,
                     (flags & ImGuiItemStatusFlags_Checked) != 0});
}
void ImGuiTestEngineHook_Log(ImGuiContext*, const char*, ...) {}
const char* ImGuiTestEngine_FindItemDebugLabel(ImGuiContext*, ImGuiID) { return nullptr; }

extern "C" EMSCRIPTEN_KEEPALIVE const char* ZentraviaProbe() {
  nlohmann::json windows = nlohmann::json::array();
  // Windows are read live at the call, unlike the items; without a context the array stays empty.
  if (ImGuiContext* context = ImGui::GetCurrentContext())
    for (ImGuiWindow* window : context->Windows)
      if (window->Active && !window->Hidden)
        windows.push_back({{"window", window->Name},
                           {"x", window->Pos.x},
                           {"y", window->Pos.y},
                           {"w", window->Size.x},
                           {"h", window->Size.y},
                           {"scrollable", window->ScrollMax.y > 0},
                           {"touchable", (window->Flags & ImGuiWindowFlags_NoInputs) == 0},
                           {"scroll", window->Scroll.y}});
  nlohmann::json items = nlohmann::json::array();
  for (const Item& item : shown)
    items.push_back({{"window", item.window},
                     {"label", item.label},
                     {"x", item.rect.Min.x},
                     {"y", item.rect.Min.y},
                     {"w", item.rect.GetWidth()},
                     {"h", item.rect.GetHeight()},
                     {"checked", item.checked}});
  // Labels come from the string tables: a broken byte is shown, not thrown.
  const nlohmann::json frame = {{"items", items}, {"windows", windows}};
  answer = frame.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return answer.c_str();
}

namespace app::PageProbe {

void Enable() { enabled = EM_ASM_INT({ return new URLSearchParams(location.search).has('probe') ? 1 : 0; }) != 0; }

void EndFrame() {
  // Set after drawing, so it takes effect from the next frame.
  if (ImGuiContext* context = ImGui::GetCurrentContext()) context->TestEngineHookItems = enabled;
  if (!enabled) return;
  // Swapping then clearing reuses both buffers instead of copying every string.
  shown.swap(drawing);
  drawing.clear();
}

}  // namespace app::PageProbe
