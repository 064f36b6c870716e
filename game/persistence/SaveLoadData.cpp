#include "game/persistence/SaveLoadData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/chronicle/PaintingsController.h"

namespace game {

namespace {

// The longest file name the common file systems allow.
constexpr size_t kLongestFolderName = 255;

// The user folder comes from outside the game: it may name one folder in the data
// folder and nothing else. A separator or ".." would climb out of it, a drive
// letter or a colon means another place on some systems, and a control character
// (a NUL above all) cuts or bends the path where the system reads it.
bool IsPlainFolderName(const std::string& name) {
  if (name.empty() || name == "." || name.size() > kLongestFolderName || name.find("..") != std::string::npos)
    return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
  });
}

bool IsInt32(const nlohmann::json& record, const char* member) {
  return record.contains(member) && engine::FitsInt(record.at(member));
}

}  // namespace

std::string SaveLoadData::UserFolder() {
  const auto& prefs = engine::Runtime::Current().prefs;
  if (!prefs.HasKey("SteamUserID")) return {};
  std::string user = prefs.GetString("SteamUserID");
  if (!IsPlainFolderName(user)) {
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
  std::string path = GetPath("Paintings");
  // A file that could not be read, nor moved aside, is still the player's: it is never written over.
  if (engine::Files::Exists(path) && !ParsePaintings(engine::Files::Read(path))) {
    engine::Log::Error("The paintings file " + path +
                       " could not be read and stays as it is; the paintings are saved to " + path + ".new");
    path += ".new";
  }
  engine::Files::WriteAtomic(path, record.dump() + "\n");
}

std::optional<LevelData> SaveLoadData::ParsePaintings(const std::optional<std::string>& text) {
  const auto doc = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!(doc.is_object() && doc.contains("class") && doc.at("class") == "LevelData" && doc.contains("paintings") &&
        doc["paintings"].is_array() && IsInt32(doc, "selectedPainting")))
    return std::nullopt;
  LevelData data;
  data.selectedPainting = doc["selectedPainting"].get<int>();
  for (auto& p : doc["paintings"]) {
    if (!p.is_object() || !p.contains("isOwned") || !p["isOwned"].is_boolean() || !IsInt32(p, "id"))
      return std::nullopt;
    const PaintingData saved{p["isOwned"].get<bool>(), p["id"].get<int>()};
    auto same = std::find_if(data.paintings.begin(), data.paintings.end(),
                             [&](const PaintingData& known) { return known.id == saved.id; });
    if (same == data.paintings.end()) {
      data.paintings.push_back(saved);
      continue;
    }
    // The game lists a painting once; of two entries, a painting won is never lost to the other.
    engine::Log::Warning("The paintings file lists painting " + std::to_string(saved.id) + " twice; it is owned if " +
                         "either entry says so");
    same->isOwned = same->isOwned || saved.isOwned;
  }
  return data;
}

std::optional<LevelData> SaveLoadData::LoadPaintingData() {
  const std::string path = GetPath("Paintings");
  if (!engine::Files::Exists(path)) {
    // Nothing bought yet: a first start has no paintings file.
    engine::Log::Info("File not found. Paintings");
    return std::nullopt;
  }
  auto data = ParsePaintings(engine::Files::Read(path));
  if (!data) {
    const std::string aside = engine::Files::MoveAside(path);
    engine::Log::Error("The paintings file " + path + " could not be read; it was kept as " +
                       (aside.empty() ? std::string("is (could not be moved)") : aside) +
                       " and the paintings keep their state");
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
  // The office hangs only a painting the player owns, whatever the file says; else none.
  if (controller->Owns(data->selectedPainting) || data->selectedPainting == PaintingsController::kNoPainting) {
    controller->selectedPainting = data->selectedPainting;
  } else {
    engine::Log::Warning("The paintings file hangs painting " + std::to_string(data->selectedPainting) +
                         ", which the player does not own; the office hangs none");
    controller->selectedPainting = PaintingsController::kNoPainting;
  }
}

}  // namespace game
