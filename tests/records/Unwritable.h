#pragma once
#include <filesystem>
#include <fstream>

namespace records_tests {

// A data folder nothing can be written into: where it should be, a plain file stands
// in the way (the tests run with every right, so a folder's permissions would not stop them).
inline std::filesystem::path Unwritable(const std::filesystem::path& root) {
  std::filesystem::create_directories(root);
  const auto blocker = root / "not-a-folder";
  std::filesystem::remove_all(blocker);
  { std::ofstream(blocker) << "a file"; }
  return blocker / "data";
}

}  // namespace records_tests
