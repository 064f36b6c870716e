#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Runtime.h"
#include "fuzz/FuzzTarget.h"
#include "game/Game.h"

namespace fuzz {

namespace {

// Building the level's objects from a file costs a thousand readings of it, so
// one input in this many (always the same ones) is also built.
constexpr unsigned kBuiltOneIn = 128;
// Templates built from one such input (which ones turns with the input); a thorough
// reading builds every one.
constexpr size_t kBuiltPerInput = 4;

unsigned Checksum(std::string_view bytes) {
  unsigned sum = 2166136261u;
  for (unsigned char c : bytes) sum = (sum ^ c) * 16777619u;
  return sum;
}

// Every kind of value the game asks the designer's file for, asked of every value
// it holds: a value of the wrong kind gives the fallback, never a fault.
void ReadEveryKind(const engine::TemplateValues& values, const std::string& key) {
  (void)values.Get(key, 0);
  (void)values.Get(key, 0.0f);
  (void)values.Get(key, 0.0);
  (void)values.Get(key, false);
  (void)values.Get(key, "");
  (void)values.Get(key, std::vector<std::string>{});
  (void)values.Get(key, std::vector<float>{});
  const engine::Color fallback{0.1f, 0.2f, 0.3f, 0.4f};
  (void)values.GetColor(key, fallback);
}

// Some of the templates the file describes, built as the level builds them, in a
// runtime of their own with nothing else in it, and run for a frame.
void Build(const std::string& text, const nlohmann::json& doc, unsigned checksum) {
  engine::RuntimeOptions options;
  options.assetsRoot = "/nonexistent";
  engine::Runtime runtime(std::move(options));
  game::RegisterGame(runtime);
  runtime.RegisterScene("fuzz", [](engine::Scene&) {});
  runtime.LoadSceneNow("fuzz");
  runtime.templates.LoadFromText(text);
  std::vector<std::string> names;
  for (const auto& [name, entry] : doc.items())
    if (runtime.templates.Has(name)) names.push_back(name);
  const size_t built = Thorough() ? names.size() : std::min(names.size(), kBuiltPerInput);
  for (size_t n = 0; n < built; ++n)
    runtime.templates.Instantiate(runtime.scene(), names[(checksum + n) % names.size()]);
  runtime.Step(0.02);
}

}  // namespace

// templates.json as the game reads it: every value read as every kind the game asks for.
void Templates(std::string_view bytes) {
  QuietLog quiet;
  const std::string text(bytes);
  engine::Templates templates;
  templates.LoadFromText(text);
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object()) return;
  for (const auto& [name, entry] : doc.items()) {
    const engine::TemplateValues values = templates.Values(name);
    if (entry.is_object())
      for (const auto& [key, value] : entry.items()) ReadEveryKind(values, key);
  }
  const unsigned checksum = Checksum(bytes);
  if (Thorough() || checksum % kBuiltOneIn == 0) Build(text, doc, checksum / kBuiltOneIn);
}

}  // namespace fuzz
