/*
 * Keeps each note as a JSON record in a file named by the note's number. Loading lists the folder,
 * takes the number from each file name, parses the record and returns the notes in order of
 * number, along with the highest number seen. The file name, not the record, decides which note it
 * is. A file that cannot be parsed is moved aside and reported while the rest still load.
 */
#include "game/persistence/NotesSaveLoad.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/persistence/SaveLoadData.h"

namespace game {

namespace {
constexpr const char* kFolder = "Notes/";
constexpr const char* kExtension = ".sav";
}  // namespace

std::string NotesSaveLoad::Folder() { return SaveLoadData::GetDirectory(kFolder); }

std::string NotesSaveLoad::PathOf(int id) { return SaveLoadData::GetPath(kFolder + std::to_string(id)); }

void NotesSaveLoad::Initialize() {
  const std::string folder = Folder();
  if (!engine::Files::CreateDirectories(folder)) engine::Log::Error("Could not make the notes folder " + folder);
  engine::Log::Info("Notes folder: " + folder);
}

// Gives 12 for "12.sav" and nothing for other names, so LoadAll passes over foreign files.
std::optional<int> NotesSaveLoad::IdOfFile(const std::string& fileName) {
  const std::string extension = kExtension;
  // The size test also turns away a bare ".sav", so at least one character is left to check below.
  if (fileName.size() <= extension.size() || !fileName.ends_with(extension)) return std::nullopt;
  const std::string digits = fileName.substr(0, fileName.size() - extension.size());
  // "07" and "+7" would name note 7 a second time.
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
      (digits.size() > 1 && digits[0] == '0'))
    return std::nullopt;
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // A number too large for an int, such as 99999999999, fails here.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

std::optional<NoteData> NotesSaveLoad::LoadRequested(const std::string& path, int id) {
  // A file that cannot be read becomes empty text, which is not valid JSON, so it ends as no note,
  // just like a damaged one.
  return ParseNote(engine::Files::Read(path).value_or(""), path, id);
}

std::optional<NoteData> NotesSaveLoad::ParseNote(const std::string& text, const std::string& path, int id) {
  // With exceptions turned off, bad JSON yields a discarded value that is not an object, and the
  // test below rejects it.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!(doc.is_object() && doc.contains("class") && doc["class"] == "NoteData" && doc.contains("title") &&
        doc["title"].is_string() && doc.contains("content") && doc["content"].is_string()))
    return std::nullopt;
  NoteData note{doc["title"].get<std::string>(), doc["content"].get<std::string>(), id};
  if (!doc.contains("id") || doc["id"] != id)
    engine::Log::Warning(path + " says it holds another note than its name; the name decides");
  return note;
}

NotesSaveLoad::Loaded NotesSaveLoad::LoadAll() {
  Loaded loaded;
  for (const std::string& path : engine::Files::List(Folder())) {
    const auto id = IdOfFile(std::filesystem::path(path).filename().string());
    if (!id) continue;
    // Counted before the file is read, so a damaged note's number is included: with notes 3 and 7,
    // and 7 unreadable, the highest is still 7.
    loaded.highestId = std::max(loaded.highestId, *id);
    if (auto note = LoadRequested(path, *id)) {
      loaded.notes.push_back(std::move(*note));
      continue;
    }
    // An empty result means the move failed and the file is still under its old name.
    const std::string aside = engine::Files::MoveAside(path);
    engine::Log::Error("The note " + path + " could not be read; it was kept as " +
                       (aside.empty() ? std::string("is (could not be moved)") : aside));
  }
  // Sorted by number because file names in text order would put 10 before 2.
  std::sort(loaded.notes.begin(), loaded.notes.end(), [](const NoteData& a, const NoteData& b) { return a.id < b.id; });
  return loaded;
}

bool NotesSaveLoad::SaveRequested(const NoteData& note) {
  engine::Log::Info("SaveRequested " + note.ToString());
  return engine::Files::WriteAtomic(PathOf(note.id), NoteText(note));
}

std::string NotesSaveLoad::NoteText(const NoteData& note) {
  // A list of pairs that each begin with a string becomes a JSON object, with the fields ParseNote
  // asks for.
  const nlohmann::json record{{"class", "NoteData"}, {"title", note.title}, {"content", note.content}, {"id", note.id}};
  // A broken letter in the text is written as a replacement mark rather than lose the note.
  return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// A note that has no file counts as already deleted and logs nothing.
void NotesSaveLoad::DeleteNote(int id) {
  const std::string path = PathOf(id);
  if (engine::Files::Exists(path) && !engine::Files::Remove(path))
    engine::Log::Error("Could not delete the note " + path);
}

}  // namespace game
