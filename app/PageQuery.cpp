#include "app/PageQuery.h"

#include <vector>

namespace app {

namespace {
// What an address may set: a reign to replay and a faster clock. A folder, a
// screenshot or a headless run is never a web address's to ask for.
constexpr std::string_view kTaken[] = {"seed", "speed"};
}  // namespace

std::optional<Options> OptionsFromPageQuery(std::string_view query, std::string& error) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> words = {"zentravia"};
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const size_t eq = pair.find('=');
    const std::string_view key = pair.substr(0, eq);
    for (std::string_view taken : kTaken)
      if (key == taken) {
        words.push_back("--" + std::string(key));
        words.emplace_back(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1));
      }
  }
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  return ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
}

}  // namespace app
