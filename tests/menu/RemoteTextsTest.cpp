/*
 * Checks the two texts the menu fetches from the news host, the latest version and the news
 * bulletin, and what it shows when there is no host. Requests are held by the fixture's web client
 * until a test calls Answer, which runs the waiting callback at once, so the menu can be examined
 * before and after each reply. The version reply sets isGameUpdated, which in turn decides whether
 * the news card puts a notice ahead of the bulletin. Without a host the bulletin is read from the
 * packaged resources and nothing is requested.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/menu/MainScene.h"
#include "game/menu/NewsReader.h"
#include "game/persistence/Localization.h"
#include "game/ui/SettingsUI.h"
#include "menu/MenuFixture.h"

namespace {

using game::Localization;
using game::MainScene;
using game::NewsReader;
using menu_tests::MenuProgram;

// The slash at the end matters, as the file paths below have none in front and the two are joined
// as they are.
constexpr const char* kHost = "https://news.test/";
constexpr const char* kVersionFile = "utilitary/Version.txt";
constexpr const char* kNewsFile = "utilitary/NewsEnglish.txt";

// Has a host but is still at the program's start; a test calls OpenMenu itself.
struct Online : ::testing::Test, MenuProgram {
  Online() : MenuProgram(kHost) {}
};

// Line breaks are dropped before comparing, so "te\nst\n" counts as "test", but a trailing space
// makes a difference. The order of versions plays no part: "0.0.1" is taken as newer too. A failed
// request leaves the build counted as up to date.
TEST(VersionCheck, AnyDifferenceFromThisBuildMeansANewerOne) {
  struct Case {
    const char* remote;
    bool ok, updated;
  };
  // This build calls itself "test".
  for (const Case c : {Case{"test", true, true}, Case{"test\n", true, true}, Case{"te\nst\n", true, true},
                       Case{"test ", true, false}, Case{"0.0.1", true, false}, Case{"test", false, true}}) {
    SCOPED_TRACE(testing::Message() << '"' << c.remote << "\" ok " << c.ok);
    MenuProgram program(kHost);
    program.OpenMenu();
    auto* menu = MainScene::Find();
    EXPECT_EQ(menu->version.text, "testm");
    // Answer returns false when no such request is waiting, so this also proves that opening the
    // menu asks for the version.
    ASSERT_TRUE(program.http.Answer(kVersionFile, c.ok, c.remote));
    EXPECT_EQ(menu->isGameUpdated, c.updated);
  }
}

TEST(OfflineBuild, AsksNothingAndReadsTheNewsThatCameWithIt) {
  for (int language : {game::SystemLanguage::English, game::SystemLanguage::Russian}) {
    MenuProgram program("", {{"Language", language}});
    program.OpenMenu();
    auto* news = NewsReader::Find();
    news->ClickShowNews();
    EXPECT_TRUE(news->newsCard.shown);
    const auto packaged = program.runtime().resources.LoadText(NewsReader::PackagedPath(language));
    ASSERT_TRUE(packaged);
    EXPECT_EQ(news->content.text, *packaged);
    EXPECT_TRUE(MainScene::Find()->isGameUpdated);
    // Leaves time for a late request before both the held client and the platform's own are found
    // unused.
    program.Advance(3);
    EXPECT_TRUE(program.http.calls.empty());
    EXPECT_TRUE(program.t.platform.http.requests.empty());
  }
}

TEST(OfflineBuild, ACardUpWhenTheLanguageChangesReadsTheBulletinInTheNewOne) {
  MenuProgram program;
  program.OpenMenu();
  auto* news = NewsReader::Find();
  news->ClickShowNews();
  // The settings open over the news card, which stays up and so has to follow the change of
  // language.
  MainScene::Find()->ClickSettings();
  game::SettingsUI::Open()->ClickSwitchLanguage();
  program.Advance(0.2);
  const auto russian = program.runtime().resources.LoadText(NewsReader::PackagedPath(game::SystemLanguage::Russian));
  ASSERT_TRUE(russian);
  EXPECT_EQ(news->content.text, *russian);
  // A card put away stays as it was.
  news->HideNews();
  game::SettingsUI::Open()->ClickSwitchLanguage();
  program.Advance(0.2);
  EXPECT_EQ(news->content.text, *russian);
}

TEST_F(Online, TheNewsCardShowsTheBulletinWithTheNoticeOfANewVersionFirst) {
  // The %s, %n and {} must come through untouched: the bulletin is shown as text, never used as a
  // format.
  const std::string bulletin = "Parliament dissolved itself %s %n {} in protest.\nMore at eleven.";
  OpenMenu();
  auto* news = NewsReader::Find();
  news->ClickShowNews();
  EXPECT_EQ(news->content.text, Localization::GetLocalized("ui_news_loading"));
  ASSERT_TRUE(http.Answer(kNewsFile, true, bulletin));
  EXPECT_EQ(news->content.text, bulletin);
  news->HideNews();

  // The version request has been waiting since the menu opened, which is why the first reading
  // carried no notice.
  ASSERT_TRUE(http.Answer(kVersionFile, true, "9.9.9"));
  news->ClickShowNews();
  ASSERT_TRUE(http.Answer(kNewsFile, true, bulletin));
  EXPECT_EQ(news->content.text, Localization::GetLocalized("ui_newVersionIsAvailable") + "\n\n" + bulletin);
  news->HideNews();

  news->ClickShowNews();
  ASSERT_TRUE(http.Answer(kNewsFile, false, ""));
  // The error text stands alone, without the notice, although a newer version is already known.
  EXPECT_EQ(news->content.text, Localization::GetLocalized("ui_news_error"));
}

TEST_F(Online, AnAnswerAfterTheCardClosedChangesNothing) {
  OpenMenu();
  auto* news = NewsReader::Find();
  news->ClickShowNews();
  news->HideNews();
  // Closing the card does not withdraw the request, so its callback still runs and must leave both
  // the card and its text alone.
  ASSERT_TRUE(http.Answer(kNewsFile, true, "Too late."));
  EXPECT_FALSE(news->newsCard.shown);
  EXPECT_EQ(news->content.text, Localization::GetLocalized("ui_news_loading"));
}

TEST_F(Online, TheBulletinIsAskedForInTheLanguageSpoken) {
  OpenMenu();
  NewsReader::Find()->ClickShowNews();
  ASSERT_FALSE(http.calls.empty());
  // The last call is the one looked at, because the version request was made earlier, when the
  // menu opened.
  EXPECT_EQ(http.calls.back().url, "https://news.test/utilitary/NewsEnglish.txt");
  EXPECT_EQ(NewsReader::FeedPath(game::SystemLanguage::Russian), "utilitary/NewsRussian.txt");
}

}  // namespace
