#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

struct PaintingData {
  bool isOwned = false;
  int id = 0;
};

// The paintings file: which paintings are owned and which one hangs.
struct LevelData {
  std::vector<PaintingData> paintings;
  int selectedPainting = 0;
};

// Builds the paths of the player's files and reads and writes the paintings file.
class SaveLoadData : public engine::AutoCleanupSingleton<SaveLoadData> {
  Z_COMPONENT(SaveLoadData)
 public:
  static std::string GetDirectory(const std::string& folder);
  static std::string GetPath(const std::string& fileName);
  static void SavePaintings();
  static void LoadPaintings();
  static std::optional<LevelData> LoadPaintingData();
  // The record a paintings file holds, or none when it holds something else.
  static std::optional<LevelData> ParsePaintings(const std::optional<std::string>& text);

 protected:
  void Start() override { LoadPaintings(); }

 private:
  static std::string UserFolder();
};

}  // namespace game
