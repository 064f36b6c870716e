#pragma once
#include <string>

namespace game {

// What a newspaper prints: a headline and its story, both already in the
// player's language.
struct Article {
  std::string title;
  std::string content;
};

}  // namespace game
