#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = ZENTRAVIA_SOURCE_DIR;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool HasSpriteFile(const std::string& name) { return fs::exists(kRoot / "assets/sprites" / (name + ".svg")); }

// Sprites are named in lower case: a house, house_reich, explosion_2.
bool SpriteShaped(const std::string& text) {
  static const std::regex shape("[a-z][a-z0-9]*(_[a-z0-9]+)*");
  return std::regex_match(text, shape);
}

// In the designers' file every value shaped like a sprite name names a sprite, but for
// the fields whose name ends in "Key": those hold keys of the string tables.
void TemplateSprites(const nlohmann::json& node, const std::string& field, std::set<std::string>& found) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) TemplateSprites(it.value(), it.key(), found);
  } else if (node.is_array()) {
    for (const auto& item : node) TemplateSprites(item, field, found);
  } else if (node.is_string() && SpriteShaped(node.get<std::string>()) && !field.ends_with("Key")) {
    found.insert(node.get<std::string>());
  }
}

// Names in the code that are not sprites: keys of the string tables (whole, or the part
// of a key the code composes with a prefix or a suffix) and the game service's identifiers.
std::set<std::string> NamesOtherThanSprites() {
  std::set<std::string> names;
  static const std::regex entry("^([A-Za-z0-9_]+) = ");
  for (const auto& file : fs::directory_iterator(kRoot / "assets/Localization")) {
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, entry)) continue;
      const std::string key = m[1];
      names.insert(key);
      for (size_t cut = key.find('_'); cut != std::string::npos; cut = key.find('_', cut + 1)) {
        names.insert(key.substr(0, cut));
        names.insert(key.substr(cut + 1));
      }
    }
  }
  const auto settings = nlohmann::json::parse(Read(kRoot / "assets/build_settings.json"));
  for (auto it = settings.begin(); it != settings.end(); ++it) {
    names.insert(it.key());
    if (it->is_string()) names.insert(it->get<std::string>());
  }
  return names;
}

// A string in the code with at least one "_" and a sprite's shape, that is no other name.
std::set<std::string> CodeSprites() {
  const std::set<std::string> others = NamesOtherThanSprites();
  static const std::regex literal("\"([a-z][a-z0-9]*(_[a-z0-9]+)+)\"");
  std::set<std::string> found;
  for (const char* folder : {"game", "app"})
    for (const auto& file : fs::recursive_directory_iterator(kRoot / folder)) {
      const auto extension = file.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      const std::string text = Read(file.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
        if (!others.count((*it)[1])) found.insert((*it)[1]);
    }
  return found;
}

TEST(SpriteFiles, EverySpriteTheTemplatesNameIsDrawn) {
  std::set<std::string> named;
  TemplateSprites(nlohmann::json::parse(Read(kRoot / "assets/templates.json")), "", named);
  ASSERT_TRUE(named.count("house_reich")) << "the designers' file was not read";
  for (const std::string& name : named) EXPECT_TRUE(HasSpriteFile(name)) << name << ".svg is missing";
}

TEST(SpriteFiles, EverySpriteTheCodeNamesIsDrawn) {
  const std::set<std::string> named = CodeSprites();
  ASSERT_TRUE(named.count("unit_can_turn")) << "the code was not read";
  for (const std::string& name : named) EXPECT_TRUE(HasSpriteFile(name)) << name << ".svg is missing";
}

}  // namespace
