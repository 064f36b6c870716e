/*
 * The first tests feed raw text to the table parser and compare the resulting map. The others
 * write small tables into a temporary assets folder, start a runtime on it and add the
 * Localization component, which reads the ui table at once and the main table during the following
 * frames. Articles come in only through ReadArticles. Loaded tables and the current language are
 * static and outlive a runtime, so the fixture resets them around each test. In these tables
 * language 10 reads the English files and 30 the Russian ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/Display.h"
#include "game/core/Settings.h"
#include "game/persistence/Localization.h"
#include "support/LevelFixture.h"

using namespace game;

namespace {

// The earliest separator wins, so "a = b = c" gives the key a with the value "b = c", and in the
// second line the tab comes before the equals sign. A backslash followed by n stays as two
// characters in the table, and the last line counts without a line end.
TEST(StringTable, LinesSplitAtTheFirstTabOrEqualsAndAreTrimmed) {
  StringTable table;
  Localization::ParseTable(
      "a = b = c\r\n"
      "tab\tvalue = with equals\n\r"
      "  spaced   =   out  \n"
      "no separator here\n"
      "\n"
      "\r\n"
      "multi = one\\ntwo\n"
      "last=final",
      table);
  const StringTable expected{{"a", "b = c"}, {"tab", "value = with equals"}, {"spaced", "out"}, {"multi", "one\\ntwo"},
                             {"last", "final"}};
  EXPECT_EQ(table, expected);
}

// Carriage returns at the edge of a key or value are trimmed like spaces, but one between x and y
// is kept. In the fourth case "a" has no separator and is dropped without joining the line below,
// while "= 2" is stored under an empty key.
TEST(StringTable, EachLineEndEndsOneLineAndALoneCarriageReturnStaysInItsLine) {
  const struct {
    const char* text;
    StringTable expected;
  } cases[] = {
      {"a = x\ry\nb = z", {{"a", "x\ry"}, {"b", "z"}}},
      {"a = 1\n\rb = 2\r\n\rc = 3\n\n\rd = 4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}},
      {"\r\r\ra\r=\r1\r\r\n\n\r\r\nb=2", {{"a", "1"}, {"b", "2"}}},
      {"a\r\nb = 1\n\r= 2\n", {{"b", "1"}, {"", "2"}}},
      {"\n\r\r\n\n", {}},
  };
  for (const auto& c : cases) {
    StringTable table;
    Localization::ParseTable(c.text, table);
    // PrintToString escapes the control characters, so a failure shows which line ends the text
    // had.
    EXPECT_EQ(table, c.expected) << testing::PrintToString(std::string(c.text));
  }
}

// Parsing goes on after the repeat; the second value is dropped and the log names the key.
TEST(StringTable, ARepeatedKeyKeepsTheFirstValueAndSaysSo) {
  testing_support::LogCapture log;
  StringTable table;
  Localization::ParseTable("k = first\nk = second\n", table);
  EXPECT_EQ(table.at("k"), "first");
  EXPECT_TRUE(log.Contains("repeats the key k"));
}

// Tables written into a temporary assets folder.
struct LocalizationFiles : ::testing::Test {
  // The process id in the name keeps test programs running at the same time out of each other's
  // folder.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("zentravia-l10n-" + std::to_string(::getpid()));
  // The reset comes first so that no table read by an earlier test can answer a lookup here.
  void SetUp() override {
    Localization::Reset();
    std::filesystem::create_directories(root / "Localization");
    Write("ui_English", "ui_hello = Hello\nui_lines = one\\ntwo\n");
    Write("main_English", "main_key = From main\n");
    Write("ui_Russian", "ui_hello = Привет\n");
    Write("main_Russian", "main_key = Из основной\n");
    Write("articles_English", "article_caption_1 = Old news\n");
  }
  void TearDown() override {
    std::filesystem::remove_all(root);
    Localization::Reset();
    // The runtime of a test is gone by now, but this static value would carry over into later
    // tests.
    Settings::_currentLanguage = 10;
  }
  // The stream is a temporary that closes at the end of the statement, so the text is on file
  // before anything reads it. The Localization folder must already exist, as a failed open would
  // go unnoticed.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / "Localization" / (name + ".txt")) << text; }
};

TEST_F(LocalizationFiles, LookupsAndTheirFailureTexts) {
  testing_support::TestRuntime t(1, {{"Language", 10}}, root.string());
  testing_support::LogCapture log;
  // No component exists yet, so the lookup gives the fixed error text and logs a reason other than
  // the one for an unknown key.
  EXPECT_EQ(Localization::GetLocalized("ui_hello"), "Translation error");
  EXPECT_TRUE(log.Contains("LanguageController hasn't been initialized while reading ui_hello"));

  auto* l10n = t.Empty().CreateObject("l10n").AddComponent<Localization>();
  EXPECT_EQ(Localization::GetLocalized("ui_hello"), "Hello");  // the ui table is read at once
  // The failure must not stick: the same key resolves once the frames below have brought in the
  // main table.
  EXPECT_EQ(Localization::GetLocalized("main_key"), "Translation error");
  t.runtime.Run(0.1, 0.05);
  EXPECT_EQ(Localization::GetLocalized("main_key"), "From main");
  // The line break is made at lookup; the table file holds a backslash and an n.
  EXPECT_EQ(Localization::GetLocalized("ui_lines"), "one\ntwo");
  EXPECT_EQ(Localization::GetLocalized("nope"), "Translation error");
  EXPECT_TRUE(log.Contains("File doesn't contains key nope"));

  l10n->ReadArticles();
  EXPECT_EQ(Localization::GetArticle("article_caption_1"), "Old news");
  // Unlike GetLocalized, a failed article lookup puts the key into the text it returns.
  EXPECT_EQ(Localization::GetArticle("article_caption_9"), "Translation error article_caption_9");
}

// Labels look their keys up every frame; a missing one must not fill the log.
TEST_F(LocalizationFiles, AFailedLookupIsLoggedOnceHoweverOftenItIsRepeated) {
  testing_support::TestRuntime t(1, {{"Language", 10}}, root.string());
  testing_support::LogCapture log;
  // Counting the matching lines is needed here, because Contains would also pass if the message
  // came a hundred times.
  auto lines = [&](const std::string& text) {
    return std::count_if(log.lines.begin(), log.lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  // These repeats happen before the component exists, so the once-only rule is checked for that
  // message as well.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Localization::GetLocalized("ui_hello"), "Translation error");
  t.Empty().CreateObject("l10n").AddComponent<Localization>()->ReadArticles();
  t.runtime.Run(0.1, 0.05);
  // Two keys fail in turn, one in each kind of lookup, and each must still be logged just once.
  for (int frame = 0; frame < 100; ++frame) {
    EXPECT_EQ(Localization::GetLocalized("nope"), "Translation error");
    EXPECT_EQ(Localization::GetArticle("article_nope"), "Translation error article_nope");
  }
  EXPECT_EQ(lines("hasn't been initialized while reading ui_hello"), 1);
  EXPECT_EQ(lines("doesn't contains key nope"), 1);
  EXPECT_EQ(lines("doesn't contains key article_nope"), 1);
}

// With nothing stored, devices 30, 38 and 3 lead to 30, while 15 and 10 lead to 10. A stored 10 or
// 30 beats the device, but a stored 5 on device 30 still ends at 30.
TEST_F(LocalizationFiles, TheDeviceChoosesUnlessALanguageIsStored) {
  struct Case {
    int device;
    std::optional<int> stored;
    int expected;
  } cases[] = {{30, {}, 30}, {38, {}, 30}, {3, {}, 30}, {15, {}, 10}, {10, {}, 10}, {30, 10, 10}, {10, 30, 30}, {30, 5, 30}};
  for (auto& c : cases) {
    // SetUp resets only before the first case; without this, the language chosen in one case could
    // leak into the next.
    Localization::Reset();
    engine::PrefMap prefs;
    // The key is left out altogether when nothing is stored, as on a first start.
    if (c.stored) prefs["Language"] = *c.stored;
    testing_support::TestRuntime t(1, prefs, root.string());
    // The device language has to be in place before the component is added, since no frame runs
    // between that and the checks.
    t.platform.device.language = c.device;
    t.Empty().CreateObject("l10n").AddComponent<Localization>();
    EXPECT_EQ(Settings::CurrentLanguage(), c.expected) << "device " << c.device;
    // The choice is also written to the preferences, even when it came from the device.
    EXPECT_EQ(t.runtime.prefs.GetInt("Language"), c.expected);
  }
}

TEST_F(LocalizationFiles, SwitchingRelocalizesLabelsButArticlesWaitForTheNextLevel) {
  testing_support::TestRuntime t(1, {{"Language", 10}}, root.string());
  auto& scene = t.Empty();
  auto* l10n = scene.CreateObject("l10n").AddComponent<Localization>();
  l10n->ReadArticles();
  auto& labelObject = scene.CreateObject("label");
  auto* label = labelObject.AddComponent<engine::TextLabel>();
  labelObject.AddComponent<LocalizeTextLabel>()->key = "ui_hello";
  t.runtime.Run(0.1, 0.05);
  EXPECT_EQ(label->text, "Hello");

  // The label is not touched here; it has to pick up the new text by itself in the frames that
  // follow.
  l10n->SetLanguage(30);
  t.runtime.Run(0.1, 0.05);
  EXPECT_EQ(label->text, "Привет");
  EXPECT_EQ(Localization::GetLocalized("main_key"), "Из основной");
  EXPECT_EQ(Localization::GetArticle("article_caption_1"), "Old news");
}

TEST_F(LocalizationFiles, AMissingTableKeepsWhatWasLoadedAndLabelsWaitForText) {
  // SetUp has already written these files, so they are removed before the component first looks
  // for them.
  std::filesystem::remove(root / "Localization" / "main_English.txt");
  std::filesystem::remove(root / "Localization" / "ui_English.txt");
  testing_support::TestRuntime t(1, {{"Language", 10}}, root.string());
  testing_support::LogCapture log;
  auto& scene = t.Empty();
  scene.CreateObject("l10n").AddComponent<Localization>();
  // The message is there before any frame has run, because the ui table is read when the component
  // is added.
  EXPECT_TRUE(log.Contains("Locale ui not found!"));
  auto& labelObject = scene.CreateObject("label");
  auto* label = labelObject.AddComponent<engine::TextLabel>();
  labelObject.AddComponent<LocalizeTextLabel>()->key = "ui_hello";
  t.runtime.Run(0.2, 0.05);
  // While no table is loaded the label shows a waiting text, not the "Translation error" that a
  // direct lookup gives.
  EXPECT_EQ(label->text, "Translating...");
  EXPECT_TRUE(log.Contains("Localized String is still not available. ui_hello"));
  // The tables arrive (say, a late install); the watchdog reloads them and the label catches up.
  Write("ui_English", "ui_hello = Hello\n");
  // This run is much longer than the others to give the watchdog time to act. Only the ui table
  // has come back, so the label must recover while the main one is still absent.
  t.runtime.Run(4, 0.05);
  EXPECT_EQ(label->text, "Hello");
}

}  // namespace
