#pragma once
#include <vector>

namespace app::views {

// A table column as its texts ask for it: as wide as its widest text, and
// whether that text may take more than one line.
struct ColumnNeed {
  float widest;
  bool wraps;
};

// The widths of columns in `room`. A column that may not wrap keeps its widest
// text; the others share what is left, each as wide as its widest text and wider
// in proportion where room is to spare. When that is too little, the widest give
// way first, down to `least`: a long name takes a second line before a short
// ending does.
std::vector<float> FitColumns(const std::vector<ColumnNeed>& columns, float room, float least);

}  // namespace app::views
