#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class MapSize { Small, Medium, Big };
enum class GenderType { None, Male, Female, Other };

namespace Constants {
inline const std::string gamesPlayedKey = "PlayedGames";
}

// The map size and the ruler's name, for the whole run of the program.
struct GameConfig {
  static inline std::string inputedSelfName;
  static inline MapSize mapSize = MapSize::Medium;
  static inline const std::vector<std::string> namesRussianMale{"Марк Антоний", "Алкивиад", "Ричард Глостер",
                                                                "Юлий Цезарь"};
  static inline const std::vector<std::string> namesRussianFemale{"Клеопатра", "Царица Тамара"};
  static inline const std::vector<std::string> namesEnglishMale{"Mark Antony", "Alcibiades", "Richard Gloucester",
                                                                "Julius Caesar"};
  static inline const std::vector<std::string> namesEnglishFemale{"Kleopatra", "Tamar of Georgia"};

  // (columns, rows) of the map for the current screen.
  static std::pair<int, int> GetMapSize();
  static std::string GetSelfName();
};

}  // namespace game
