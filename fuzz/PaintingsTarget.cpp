#include <set>
#include <string>

#include "fuzz/FuzzTarget.h"
#include "game/persistence/SaveLoadData.h"

namespace fuzz {

// The paintings file as the game reads it: a record it accepts names each painting once.
void Paintings(std::string_view bytes) {
  QuietLog quiet;
  const auto data = game::SaveLoadData::ParsePaintings(std::string(bytes));
  if (!data) return;
  std::set<int> ids;
  for (const game::PaintingData& painting : data->paintings)
    Expect(ids.insert(painting.id).second, "a painting read from the file is listed once");
}

}  // namespace fuzz
