#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// ctest lists each case of a parameterised test with its parameter; a case
// that cannot print itself shows up as a row of raw bytes.
TEST(TestNames, EveryParameterisedCasePrintsAsItsName) {
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::unique_ptr<FILE, int (*)(FILE*)> list(::popen(("'" + self + "' --gtest_list_tests 2>&1").c_str(), "r"),
                                             ::pclose);
  ASSERT_TRUE(list);
  std::string text;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, list.get())) > 0;) text.append(buffer, n);
  ASSERT_NE(text.find("TestNames."), std::string::npos) << text;
  size_t at = 0;
  while ((at = text.find("-byte object", at)) != std::string::npos) {
    const size_t start = text.rfind('\n', at) + 1;
    ADD_FAILURE() << text.substr(start, text.find('\n', at) - start);
    ++at;
  }
}

}  // namespace
