#include "app/Ui.h"

#include <backends/imgui_impl_sdl.h>
#include <backends/imgui_impl_sdlrenderer.h>
#include <imgui_internal.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/Files.h"
#include "engine/Log.h"

namespace app {

std::string FindFont(bool bold) {
  if (const char* custom = std::getenv("ZENTRAVIA_FONT"); custom && !bold && engine::Files::Exists(custom)) return custom;
  const char* candidates[] = {bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                   : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              bold ? "/usr/share/fonts/truetype/noto/NotoSans-Bold.ttf"
                                   : "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"};
  for (const char* path : candidates)
    if (engine::Files::Exists(path)) return path;
  throw std::runtime_error("No interface font found: install fonts-dejavu-core (./play does it for you)");
}

Ui::Ui(SDL_Window* window, SDL_Renderer* renderer, float scale_) : scale(scale_), window_(window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Keyboard navigation needs the keys the platform backend maps; without a window there are none.
  if (window) io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;

  BuildFonts();

  if (window)
    ImGui_ImplSDL2_InitForSDLRenderer(window);
  ImGui_ImplSDLRenderer_Init(renderer);
  Style();
}

Ui::~Ui() {
  ImGui_ImplSDLRenderer_Shutdown();
  if (window_) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool Ui::ProcessEvent(const SDL_Event& event) {
  if (!window_) return false;
  fingerScroll_.Process(event);
  if (event.type == SDL_MOUSEMOTION) mouse_ = ImVec2(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
  if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) {
    mouse_ = ImVec2(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
    const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
    mouseDown_[button] = event.type == SDL_MOUSEBUTTONDOWN;
    if (mouseDown_[button]) mousePressed_[button] = true;
  }
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_LEAVE) mouse_ = ImVec2(-FLT_MAX, -FLT_MAX);
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    const SDL_Scancode key = event.key.keysym.scancode;
    const bool down = event.type == SDL_KEYDOWN;
    // Esc belongs to the game's screens (close, pause); to the navigation it would
    // only mean dropping the focus of the window on top. A text field keeps it.
    if (key == SDL_SCANCODE_ESCAPE && !ImGui::GetIO().WantTextInput) return false;
    if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) {
      enterDown_ = down;
      if (down) enterPressed_ = true;
    }
    if (down && !event.key.repeat &&
        (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_SPACE))
      pressKeyWentDown_ = true;
  }
  return ImGui_ImplSDL2_ProcessEvent(&event);
}

void Ui::BuildFonts() {
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  // Latin, Cyrillic and the punctuation our texts use (dashes, quotes, ellipsis, №, arrows).
  static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0400, 0x052F, 0x2010, 0x205E, 0x20AC, 0x20BD,
                                   0x2116, 0x2116, 0x2190, 0x2193, 0};
  // Letters kept at the size they are drawn: a letter copied pixel for pixel costs
  // the software renderer a fraction of a scaled one, and a line that a soldier
  // walks under is drawn again only where he walks.
  ImFontConfig exact;
  exact.OversampleH = 1;
  body = io.Fonts->AddFontFromFileTTF(FindFont(false).c_str(), 19.0f * scale, &exact, ranges);
  title = io.Fonts->AddFontFromFileTTF(FindFont(true).c_str(), 26.0f * scale, &exact, ranges);
  if (!body || !title || !io.Fonts->Build()) throw std::runtime_error("The interface font atlas could not be built");
}

void Ui::SetScale(float newScale) {
  if (newScale == scale) return;
  scale = newScale;
  ImGui_ImplSDLRenderer_DestroyFontsTexture();
  BuildFonts();
  ImGui_ImplSDLRenderer_CreateFontsTexture();
  ImGui::GetStyle() = ImGuiStyle();
  Style();
}

void Ui::NewFrame(int width, int height, float deltaTime) {
  ImGui_ImplSDLRenderer_NewFrame();
  if (window_) {
    ImGui_ImplSDL2_NewFrame();
    ImGuiIO& io = ImGui::GetIO();
    // Two frames on one tick of a coarse clock (a browser's may be) would stop ImGui.
    if (io.DeltaTime <= 0) io.DeltaTime = 1.0f / 1000.0f;
    io.MousePos = mouse_;
    for (int i = 0; i < 3; ++i) {
      // A click shorter than a frame still counts.
      io.MouseDown[i] = mouseDown_[i] || mousePressed_[i];
      mousePressed_[i] = false;
    }
    // Enter presses the focused button, as Space does, even when the mouse was the
    // last to click and ImGui hid the keyboard's focus: the key shows it again.
    io.NavInputs[ImGuiNavInput_Activate] = enterDown_ || enterPressed_ ? 1.0f : 0.0f;
    enterPressed_ = false;
    if (pressKeyWentDown_) GImGui->NavDisableHighlight = false;
    pressKeyWentDown_ = false;
  } else {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DeltaTime = deltaTime > 0 ? deltaTime : 1.0f / 60.0f;
  }
  ImGui::NewFrame();
}

void Ui::Render() {
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

// Paper, ink and the warm ochre of the Reich.
void Ui::Style() {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 10;
  style.FrameRounding = 8;
  style.GrabRounding = 8;
  style.PopupRounding = 8;
  style.WindowBorderSize = 2;
  style.FrameBorderSize = 1;
  style.WindowPadding = ImVec2(22, 18);
  style.FramePadding = ImVec2(16, 9);
  style.ItemSpacing = ImVec2(12, 12);
  style.WindowTitleAlign = ImVec2(0.5f, 0.5f);
  // Edges drawn as shapes of one colour rather than strips stretched from the font
  // texture: a stretched strip cut by a moving soldier would be drawn a pixel off,
  // so every edge of the window would have to be drawn again with it.
  style.AntiAliasedLinesUseTex = false;
  style.ScaleAllSizes(scale);

  ImVec4* c = style.Colors;
  const ImVec4 paper(0.965f, 0.933f, 0.863f, 0.98f), ink(0.165f, 0.141f, 0.125f, 1.0f);
  const ImVec4 ochre(0.867f, 0.659f, 0.263f, 1.0f), ochreLight(0.949f, 0.784f, 0.416f, 1.0f);
  const ImVec4 ochreDark(0.737f, 0.529f, 0.169f, 1.0f);
  c[ImGuiCol_Text] = ink;
  c[ImGuiCol_TextDisabled] = ImVec4(0.45f, 0.40f, 0.36f, 1);
  c[ImGuiCol_WindowBg] = paper;
  c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = paper;
  c[ImGuiCol_Border] = ImVec4(0.478f, 0.325f, 0.102f, 1);
  c[ImGuiCol_FrameBg] = ImVec4(1, 1, 1, 0.6f);
  c[ImGuiCol_Button] = ochre;
  c[ImGuiCol_ButtonHovered] = ochreLight;
  c[ImGuiCol_ButtonActive] = ochreDark;
  c[ImGuiCol_Header] = ochre;
  c[ImGuiCol_HeaderHovered] = ochreLight;
  c[ImGuiCol_HeaderActive] = ochreDark;
  c[ImGuiCol_Separator] = ImVec4(0.478f, 0.325f, 0.102f, 0.6f);
  c[ImGuiCol_NavHighlight] = ImVec4(0.12f, 0.39f, 0.38f, 1);
  c[ImGuiCol_TitleBg] = ochreDark;
  c[ImGuiCol_TitleBgActive] = ochreDark;
}

}  // namespace app
