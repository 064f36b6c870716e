#include "app/views/ColumnFit.h"

#include <algorithm>
#include <limits>

namespace app::views {

std::vector<float> FitColumns(const std::vector<ColumnNeed>& columns, float room, float least) {
  std::vector<size_t> wrapping;
  float left = room;
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].wraps)
      wrapping.push_back(i);
    else
      left -= columns[i].widest;
  }
  // The narrowest wrapping columns are served whole while an equal share of what
  // is left would hold them; the rest are held to that share.
  std::sort(wrapping.begin(), wrapping.end(),
            [&](size_t a, size_t b) { return columns[a].widest < columns[b].widest; });
  float cap = std::numeric_limits<float>::infinity();
  for (size_t served = 0; served < wrapping.size(); ++served) {
    const float share = left / static_cast<float>(wrapping.size() - served);
    const float widest = columns[wrapping[served]].widest;
    if (widest > share) {
      cap = share;
      break;
    }
    left -= widest;
  }
  // Room to spare widens the wrapping columns, each by its own measure.
  float asked = 0;
  for (size_t i : wrapping) asked += columns[i].widest;
  const float spread = cap == std::numeric_limits<float>::infinity() && asked > 0 ? 1 + left / asked : 1;
  std::vector<float> widths;
  for (const auto& column : columns)
    widths.push_back(column.wraps ? std::max(std::min(column.widest, cap) * spread, least) : column.widest);
  return widths;
}

}  // namespace app::views
