#include "game/persistence/SaveLoadData.h"

#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/chronicle/PaintingsController.h"

namespace game {

std::string SaveLoadData::UserFolder() {
  std::string user = engine::Runtime::Current().prefs.GetString("SteamUserID");
  // The folder name comes from outside the game: it may name a folder, not a path.
  if (user.find('/') != std::string::npos || user.find('\\') != std::string::npos || user == "." || user == "..") {
    engine::Log::Error("SteamUserID is not a plain folder name; the save files stay in the data folder");
    return {};
  }
  return user;
}

std::string SaveLoadData::GetDirectory(const std::string& folder) {
  return engine::Runtime::Current().persistentDataPath + "/" + UserFolder() + "/" + folder;
}

std::string SaveLoadData::GetPath(const std::string& fileName) {
  return engine::Runtime::Current().persistentDataPath + "/" + UserFolder() + "/" + fileName + ".sav";
}

void SaveLoadData::SavePaintings() {
  auto* controller = PaintingsController::Instance();
  if (!controller) return;
  nlohmann::json record{{"class", "LevelData"}, {"paintings", nlohmann::json::array()}};
  for (auto& p : controller->paintings)
    record["paintings"].push_back({{"class", "PaintingData"}, {"isOwned", p.isOwned}, {"id", p.Id()}});
  record["selectedPainting"] = controller->selectedPainting;
  engine::Files::WriteAtomic(GetPath("Paintings"), record.dump() + "\n");
}

std::optional<LevelData> SaveLoadData::LoadPaintingData() {
  const std::string path = GetPath("Paintings");
  if (!engine::Files::Exists(path)) {
    engine::Log::Error("File not found. Paintings");
    return std::nullopt;
  }
  const auto text = engine::Files::Read(path);
  const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
  LevelData data;
  bool ok = doc.is_object() && doc.value("class", "") == "LevelData" && doc.contains("paintings") &&
            doc["paintings"].is_array() && doc.contains("selectedPainting") && doc["selectedPainting"].is_number_integer();
  if (ok) {
    data.selectedPainting = doc["selectedPainting"].get<int>();
    for (auto& p : doc["paintings"]) {
      if (!p.is_object() || !p.contains("isOwned") || !p["isOwned"].is_boolean() || !p.contains("id") ||
          !p["id"].is_number_integer()) {
        ok = false;
        break;
      }
      data.paintings.push_back({p["isOwned"].get<bool>(), p["id"].get<int>()});
    }
  }
  if (!ok) {
    const std::string aside = engine::Files::MoveAside(path);
    engine::Log::Error("The paintings file " + path + " could not be read; it was kept as " +
                       (aside.empty() ? std::string("is (could not be moved)") : aside) +
                       " and the paintings keep their state");
    return std::nullopt;
  }
  return data;
}

void SaveLoadData::LoadPaintings() {
  auto* controller = PaintingsController::Instance();
  auto data = LoadPaintingData();
  if (!controller || !data) return;
  for (auto& saved : data->paintings)
    for (auto& p : controller->paintings)
      if (p.Id() == saved.id) p.isOwned = saved.isOwned;
  controller->selectedPainting = data->selectedPainting;
}

}  // namespace game
