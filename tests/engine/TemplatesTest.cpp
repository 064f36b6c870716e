/*
 * Checks that values of the wrong kind in templates.json lead to defaults and log lines, not to
 * exceptions or missing objects. The first test reads single values from a small table written in
 * place. The parameterised ones damage the game's own file in memory, in one way per entry of
 * kMistypings, and then play a level on it. Load has to come before LoadLevel, so that the level
 * is built from the damaged templates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Templates.h"
#include "game/buildings/Government.h"
#include "game/buildings/House.h"
#include "game/map/Map.h"
#include "game/state/Dystopia.h"
#include "game/state/Reich.h"
#include "game/state/Utopia.h"
#include "support/LevelFixture.h"

using nlohmann::json;

namespace {

TEST(TemplateValues, AValueOfTheWrongKindFallsBackWithOneLineNamingTemplateAndKey) {
  engine::Templates templates;
  templates.LoadFromText(R"({"House": {"capacity": "ten", "whole": 3.0, "half": 2.5, "huge": 1e12, "ok": 7,
      "flag": 1, "cost": 2, "sprite": 5, "frames": ["a", 1], "tint": [1, 0, 0], "short": [1, 0]}})");
  const engine::TemplateValues v = templates.Values("House");
  testing_support::LogCapture log;
  EXPECT_EQ(v.Get("capacity", 4), 4);
  // Asking twice is deliberate: the count below still expects a single line for this key.
  EXPECT_EQ(v.Get("capacity", 4), 4);
  // A number without a fraction serves as an integer, so 3.0 gives 3. 2.5 has a fraction and 1e12
  // is beyond a 32-bit int, so both give the default.
  EXPECT_EQ(v.Get("whole", 0), 3);
  EXPECT_EQ(v.Get("half", 0), 0);
  EXPECT_EQ(v.Get("huge", 0), 0);
  EXPECT_EQ(v.Get("ok", 0), 7);
  EXPECT_EQ(v.Get("absent", 9), 9);
  EXPECT_EQ(v.Get("flag", false), false);
  EXPECT_EQ(v.Get("cost", 0.5f), 2.0f);
  EXPECT_EQ(v.Get("sprite", "house"), "house");
  EXPECT_EQ(v.Get("frames", std::vector<std::string>{"b"}), std::vector<std::string>{"b"});
  // Three channels are enough and alpha becomes 1; two channels give the whole default color.
  EXPECT_EQ(v.GetColor("tint", {}), (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(v.GetColor("short", {0, 0, 1, 1}), (engine::Color{0, 0, 1, 1}));
  for (const char* key : {"capacity", "half", "huge", "flag", "sprite", "frames", "short"}) {
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [&](const std::string& l) {
                              // The space after the key keeps a longer key with the same beginning
                              // from being counted.
                              return l.find("House." + std::string(key) + " ") != std::string::npos &&
                                     l.find("templates.json") != std::string::npos;
                            }),
              1)
        << key;
  }
  // Seven lines for the seven keys above; an absent key falls back silently.
  EXPECT_EQ(log.lines.size(), 7u) << "only the values of the wrong kind are reported";
}

// The designer's file with the kinds of its values changed: numbers become texts,
// texts numbers, lists tables and tables lists.
json Swapped(const json& value) {
  // Positions become keys: ["a", "b"] turns into {"0": "a", "1": "b"}.
  if (value.is_array()) {
    json table = json::object();
    for (size_t i = 0; i < value.size(); ++i) table[std::to_string(i)] = value[i];
    return table;
  }
  if (value.is_object()) {
    json list = json::array();
    for (auto& member : value) list.push_back(member);
    return list;
  }
  if (value.is_string()) return 7;
  // Numbers, booleans and null become their JSON text, so 4 turns into "4" and true into "true".
  return value.dump();
}

// Keeps the outer kind and swaps one level down: [1, 0] becomes ["1", "0"]. A plain value has no
// inside and is swapped itself.
json SwappedInside(const json& value) {
  if (!value.is_structured()) return Swapped(value);
  json copy = value;
  for (auto& member : copy) member = Swapped(member);
  return copy;
}

struct Mistyping {
  const char* name;
  std::function<void(json& table)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the name of a failing parameter
// instead of its bytes.
void PrintTo(const Mistyping& mistyping, std::ostream* out) { *out << mistyping.name; }

// The damage goes to three depths: the values of a template, the elements inside those values, and
// the template itself, which turns from a table into a list.
const Mistyping kMistypings[] = {
    {"EveryValue",
     [](json& t) {
       for (auto& [key, v] : t.items()) v = Swapped(v);
     }},
    {"EveryElement",
     [](json& t) {
       for (auto& [key, v] : t.items()) v = SwappedInside(v);
     }},
    {"EveryTemplate", [](json& t) { t = Swapped(t); }},
};

struct MistypedTemplates : testing_support::LevelFixture, ::testing::WithParamInterface<Mistyping> {
  // The cities' plans (which buildings, by name) may stay as they are: without them
  // there is no city to look for.
  void Load(bool keepCityPlans) {
    json file = json::parse(*runtime().resources.LoadText("templates.json"));
    for (auto& [name, table] : file.items()) {
      names.push_back(name);
      // rfind with position 0 matches only at the start of the name, so this spares the templates
      // with that prefix when the plans are to be kept.
      if (!keepCityPlans || name.rfind("StateBuildingController_", 0) != 0) GetParam().apply(table);
    }
    runtime().templates.LoadFromText(file.dump());
  }
  std::vector<std::string> names;
};

TEST_P(MistypedTemplates, EveryTemplateStillInstantiates) {
  Load(/*keepCityPlans=*/false);
  testing_support::LogCapture log;
  EXPECT_NO_THROW({
    LoadLevel();
    Run(3.0);
  });
  int instantiated = 0;
  for (const auto& name : names) {
    if (!runtime().templates.Has(name)) continue;  // values read by a component, not a recipe
    ++instantiated;
    engine::GameObject* copy = nullptr;
    EXPECT_NO_THROW(copy = runtime().templates.Instantiate(runtime().scene(), name)) << name;
    EXPECT_NE(copy, nullptr) << name;
  }
  // Without this the test would pass even if every name had been skipped.
  EXPECT_GT(instantiated, 0);
  EXPECT_TRUE(log.Contains("templates.json")) << "the mistakes are reported";
}

TEST_P(MistypedTemplates, TheStartingCitiesStandOnMistypedValues) {
  Load(/*keepCityPlans=*/true);
  EXPECT_NO_THROW({
    LoadLevel();
    Run(3.0);
  });
  game::Map* map = game::Map::Instance();
  // Must be an ASSERT, as the loop below dereferences the map.
  ASSERT_TRUE(map && map->IsGenerated());
  for (game::AState* state :
       std::vector<game::AState*>{game::Reich::instance(), game::Utopia::instance(), game::Dystopia::instance()}) {
    EXPECT_EQ(map->GetBuildings<game::Government>(state).size(), 1u) << state->TypeName();
    EXPECT_GE(map->GetBuildings<game::House>(state).size(), 1u) << state->TypeName();
  }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, MistypedTemplates, ::testing::ValuesIn(kMistypings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
