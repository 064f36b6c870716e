/*
 * Creates a directory for a test and deletes it with everything inside on destruction.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

// A scratch folder of the test's own, gone with it.
struct TempFolder {
  explicit TempFolder(const std::string& name) : TempFolder(name, std::filesystem::temp_directory_path()) {}
  // The process id separates programs running at once; within one process the names must differ,
  // or two objects share a folder.
  TempFolder(const std::string& name, const std::filesystem::path& under)
      : path(under / ("zentravia-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~TempFolder() { std::filesystem::remove_all(path); }
  static std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::filesystem::path path;
};

}  // namespace testing_support
