#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The libraries only the program links: a header of theirs below app/ would make
// the rules untestable without a window, a sound card or a network.
const std::regex kProgramHeader(R"(^\s*#\s*include\s*[<"](SDL[^>"]*|imgui[^>"]*|backends/[^>"]*|curl/[^>"]*|openssl/[^>"]*)[>"])");

std::vector<std::string> ProgramHeadersIn(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const auto extension = entry.path().extension();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (std::regex_search(line, kProgramHeader))
        found.push_back(entry.path().string() + ":" + std::to_string(number) + ": " + line);
  }
  return found;
}

TEST(LayerBoundary, TheProgramsLibrariesStayInTheProgram) {
  // The pattern itself, on lines it must and must not take.
  for (const char* line : {"#include <SDL.h>", "#include <SDL_mixer.h>", "  #  include <curl/curl.h>",
                           "#include \"imgui.h\"", "#include <backends/imgui_impl_sdl.h>", "#include <openssl/ssl.h>"})
    EXPECT_TRUE(std::regex_search(std::string(line), kProgramHeader)) << line;
  for (const char* line : {"#include \"engine/Sprite.h\"", "// SDL draws what this holds", "#include <string>"})
    EXPECT_FALSE(std::regex_search(std::string(line), kProgramHeader)) << line;

  for (const char* layer : {"engine", "game"})
    for (const auto& line : ProgramHeadersIn(fs::path(ZENTRAVIA_SOURCE_DIR) / layer)) ADD_FAILURE() << line;
}

}  // namespace
