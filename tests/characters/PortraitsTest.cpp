#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/characters/Character.h"
#include "game/characters/Characters.h"
#include "support/LevelFixture.h"

using namespace game;
namespace fs = std::filesystem;

namespace {

struct Portraits : testing_support::LevelFixture {};

// The card falls back to the unknown face when a visitor's portrait is missing: every character
// of the cast, the ones who come by their own routes too, has its idle, speaking and blinking face.
TEST_F(Portraits, EveryCharacterOfTheCastHasItsOwnFace) {
  LoadLevel();
  Run(1);
  auto* registry = Characters::Instance();
  for (auto& [type, factory] : Characters::Catalog()) registry->CreateCharacter(type);
  Run(1);
  ASSERT_GE(registry->instances.size(), 15u);
  for (const Character* character : registry->instances)
    for (const char* frame : {"_idle", "_speak", "_blink"}) {
      const fs::path file =
          fs::path(ZENTRAVIA_SOURCE_DIR) / "assets/sprites" / ("face_" + character->nameKey + frame + ".svg");
      std::ifstream in(file);
      const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      EXPECT_NE(svg.find("<svg"), std::string::npos) << file.filename() << " is missing or is no picture";
    }
}

}  // namespace
