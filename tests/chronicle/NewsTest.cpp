/*
 * Follows newspaper articles from the table into the stock, out of the press and through the pile
 * the player reads. The first tests build an empty stage with only the components the press needs,
 * and check the stock, the delays between articles and the pasting of numbers. The rest run in a
 * level whose random printing is stopped, so the pile holds only what a test prints, and check
 * reading order, sounds, and how an open page holds back offer cards. Reading the articles table
 * is what fills the stock and starts the press.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "game/audio/LevelAudio.h"
#include "game/characters/Joe.h"
#include "game/chronicle/NewsGeneartor.h"
#include "game/chronicle/NewsManager.h"
#include "game/chronicle/Newspaper.h"
#include "game/core/Date.h"
#include "game/core/Player.h"
#include "game/state/Reich.h"
#include "game/ui/Keyboard.h"
#include "game/ui/LevelUI.h"
#include "game/ui/PauseMenu.h"
#include "support/TestRuntime.h"
#include "ui/CardLevel.h"

using namespace game;

namespace {

constexpr double kFrame = 1.0 / 30.0;

std::string N(int number) { return std::to_string(number); }

// The press on an empty stage: the tables, the player whose pace sets the
// presses', the stock and the pile.
struct Newsroom {
  // The asset folder can be replaced, which lets a test supply an articles table of its own. The
  // raw pointers lead to components of the runtime's scene, so they are valid only as long as t.
  explicit Newsroom(const std::string& assets = ZENTRAVIA_SOURCE_DIR "/assets") : t(5, {{"Language", 10}}, assets) {
    auto& scene = t.Empty();
    l10n = scene.CreateObject("Localization").AddComponent<Localization>();
    player = scene.CreateObject("Player").AddComponent<Player>();
    auto& news = scene.CreateObject("News");
    generator = news.AddComponent<NewsGeneartor>();
    manager = news.AddComponent<NewsManager>();
    t.runtime.Run(0.1);  // the main table follows the ui table
  }
  testing_support::TestRuntime t;
  Localization* l10n = nullptr;
  Player* player = nullptr;
  NewsGeneartor* generator = nullptr;
  NewsManager* manager = nullptr;
};

TEST(News, TheStockHoldsEveryRandomArticleOfTheTable) {
  Newsroom room;
  room.l10n->ReadArticles();
  // articlesCount is the highest article number, not the size of the stock: numbers run from 0 up
  // to and including it, which makes one more.
  ASSERT_EQ(room.generator->articles.size(), static_cast<size_t>(NewsGeneartor::articlesCount + 1));
  for (int n = 0; n <= NewsGeneartor::articlesCount; ++n) {
    const Article& article = room.generator->articles[static_cast<size_t>(n)];
    EXPECT_EQ(article.title, Localization::GetArticle("article_caption_" + N(n)));
    EXPECT_EQ(article.content, Localization::GetArticle("article_text_" + N(n)));
    // Without this check a gap in the table would pass unseen, since both sides of the comparisons
    // above would hold the same error text.
    EXPECT_EQ(article.title.find(Localization::missingString), std::string::npos) << n;
  }
}

TEST(News, AnArticleMissingFromTheTableIsPrintedWithItsErrorText) {
  // The process id in the name keeps test processes running side by side out of each other's
  // folder.
  const auto root = std::filesystem::temp_directory_path() / ("zentravia-news-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Localization");
  std::ofstream(root / "Localization/articles_English.txt") << "article_caption_0 = Rain\narticle_text_0 = Wet.\n";
  {
    // The inner block ends the room's life before the folder is removed. The table holds article 0
    // only, yet the stock still has its full size: article 5 is kept, with error texts in place of
    // its title and content.
    Newsroom room(root.string());
    room.l10n->ReadArticles();
    const auto& stock = room.generator->articles;
    ASSERT_EQ(stock.size(), static_cast<size_t>(NewsGeneartor::articlesCount + 1));
    EXPECT_EQ(stock[0].title, "Rain");
    EXPECT_EQ(stock[5].title, "Translation error article_caption_5");
    EXPECT_EQ(stock[5].content, "Translation error article_text_5");
  }
  std::filesystem::remove_all(root);
}

// The delay is a draw in [0, 26] + 23 + 1.5 × the average answer time, in game time.
TEST(News, TheNextArticleIsPrintedWhenItsDelayIsUp) {
  // With an average of 0 the delay lies between 23 and 49 s, with 8 it gains 12 s and lies between
  // 35 and 61. At half speed it takes twice as long in real time, 46 to 98 s.
  struct Case {
    float averageAnswerTime;
    double timeScale;
  } cases[] = {{0, 1}, {8, 1}, {0, 0.5}};
  for (const auto& c : cases) {
    SCOPED_TRACE("average " + std::to_string(c.averageAnswerTime) + ", time scale " + std::to_string(c.timeScale));
    Newsroom room;
    room.player->averageAnswerTime = c.averageAnswerTime;
    room.t.runtime.time.timeScale = c.timeScale;
    // A copy, so drawing from it leaves the room's generator untouched. It has to be taken before
    // ReadArticles and asked for the same range, or the predicted delay would not be the one the
    // press draws.
    engine::Random chance = room.t.runtime.random;  // the same draws the presses will make
    room.l10n->ReadArticles();
    const double delay = (chance.Range(0.0f, 26.0f) + 23 + 1.5f * c.averageAnswerTime) / c.timeScale;
    // Stops two frames short of the predicted moment; the three frames run next end one frame
    // beyond it.
    room.t.runtime.Run(delay - 2 * kFrame);
    EXPECT_EQ(room.manager->published, 0);
    room.t.runtime.Run(3 * kFrame);
    EXPECT_EQ(room.manager->published, 1);
    EXPECT_EQ(room.generator->articles.size(), static_cast<size_t>(NewsGeneartor::articlesCount));
  }
}

TEST(News, ThePressesStandStillWhileTheGameIsPaused) {
  Newsroom room;
  room.t.runtime.time.timeScale = 0;
  room.l10n->ReadArticles();
  // Far more than the 49 s that is the longest delay at an average of 0, so nothing printed means
  // the clock of the press stood still.
  room.t.runtime.Run(200);
  EXPECT_EQ(room.manager->published, 0);
}

// However often the table is read (its watchdog, a new language), each article is
// printed once, at one pace; once the stock is sold out nothing more is printed.
TEST(News, AStockReadAgainIsPrintedOnceAtOnePace) {
  Newsroom room;
  room.l10n->ReadArticles();
  room.l10n->ReadArticles();
  const size_t count = NewsGeneartor::articlesCount + 1;
  EXPECT_EQ(room.generator->articles.size(), count);
  std::vector<double> printedAt;
  // The longest delay is 26 + 23 = 49 s while the average answer time is 0, so this span covers
  // the whole stock with 60 s to spare.
  for (double passed = 0; passed < count * 49.0 + 60; passed += kFrame) {
    room.t.runtime.Step(kFrame);
    // At most one time is noted per frame. Two articles printed in the same frame would be noted a
    // frame apart and then fail the check on the gaps, as would two presses running side by side.
    if (room.manager->published > static_cast<int>(printedAt.size())) printedAt.push_back(passed);
  }
  ASSERT_EQ(printedAt.size(), count);
  EXPECT_GE(printedAt[0], 23 - kFrame);
  for (size_t i = 1; i < printedAt.size(); ++i) EXPECT_GE(printedAt[i] - printedAt[i - 1], 23 - kFrame) << i;
  std::set<std::string> headlines, table;
  for (const Newspaper* page : room.manager->newspapers) headlines.insert(page->caption.text);
  for (int n = 0; n < static_cast<int>(count); ++n) table.insert(Localization::GetArticle("article_caption_" + N(n)));
  // As many pages were printed as there are articles, so equal sets of captions mean that none was
  // left out in favour of a repeat.
  EXPECT_EQ(headlines, table);
  EXPECT_TRUE(room.generator->articles.empty());
  room.t.runtime.Run(200);
  EXPECT_EQ(room.manager->published, static_cast<int>(count));
}

TEST(News, ADoubleArticleHasItsNumberPastedBetweenItsParts) {
  Newsroom room;
  room.l10n->ReadArticles();
  struct Case {
    int order, number;
    bool inTable;
  } cases[] = {{NewsManager::suicidesArticle, 7, true}, {3, 12, false}};
  // The second row names an article the table lacks. Its parts are then error texts, and the
  // number is still pasted between them with a space on either side, as in " 12 ".
  for (const auto& c : cases) {
    const std::string text = "article_double_text_" + N(c.order);
    const std::string part0 = Localization::GetArticle(text + "_part_0");
    const std::string part1 = Localization::GetArticle(text + "_part_1");
    EXPECT_EQ(part0.find(Localization::missingString) == std::string::npos, c.inTable) << c.order;
    const Article article = NewsManager::GetDoubleArticle(c.order, c.number);
    EXPECT_EQ(article.title, Localization::GetArticle("article_double_caption_" + N(c.order)));
    EXPECT_EQ(article.content, part0 + " " + N(c.number) + " " + part1);
    room.manager->CreateNewspaperDoubleArticle(c.order, c.number);
    EXPECT_EQ(room.manager->newspapers.back()->mainText.text, article.content);
  }
}

// A level a few seconds in, its random articles held back, so each test decides
// what the pile holds.
struct NewsLevel : ui_tests::CardLevel {
  void SetUp() override {
    CardLevel::SetUp();
    Run(2.5);  // the articles table has been read
    // Stops the press after the table has been read, since it is the reading that starts it.
    NewsGeneartor::Instance()->StopAllRoutines();
    news = NewsManager::Instance();
    queue->canShowOffer = true;
  }
  const std::string& Caption(size_t page) const { return news->newspapers.at(page)->caption.text; }
  // OpenPage gives null while the pile is closed; the placeholder lets a test compare that state
  // like any caption.
  std::string OpenCaption() const { return news->OpenPage() ? news->OpenPage()->caption.text : "<closed>"; }
  NewsManager* news = nullptr;
};

TEST_F(NewsLevel, ThePileIsReadInTheOrderItWasPrinted) {
  EXPECT_FALSE(news->newsButton.shown);
  const std::vector<std::string> keys = {"article_fire", "joe_article_bullshit", "satan_article_dealWithSatan"};
  for (const auto& key : keys) news->CreateArticle(key);
  ASSERT_EQ(news->newspapers.size(), keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    EXPECT_EQ(Caption(i), Localization::GetLocalized(keys[i] + "_caption"));
    EXPECT_EQ(news->newspapers[i]->mainText.text, Localization::GetLocalized(keys[i] + "_text"));
  }
  EXPECT_TRUE(news->newsButton.shown);
  EXPECT_EQ(OpenCaption(), "<closed>");  // printed, not opened

  auto& sounds = t.platform.audio.sounds;
  sounds.clear();
  news->NewsClick();
  EXPECT_EQ(OpenCaption(), Caption(0));
  news->newspapers.front()->ClickTurnPage();
  EXPECT_EQ(OpenCaption(), Localization::GetLocalized(keys[1] + "_caption"));
  news->CloseNews();  // the page read is thrown away, the rest wait
  EXPECT_EQ(OpenCaption(), "<closed>");
  EXPECT_FALSE(news->NpBackground.shown);
  ASSERT_EQ(news->newspapers.size(), 1u);
  EXPECT_TRUE(news->newsButton.shown);
  news->NewsClick();
  EXPECT_EQ(OpenCaption(), Localization::GetLocalized(keys[2] + "_caption"));
  news->ShowNextNewspaper();
  EXPECT_TRUE(news->newspapers.empty());
  EXPECT_FALSE(news->newsButton.shown);
  EXPECT_FALSE(news->NpBackground.shown);
  EXPECT_EQ(news->published, 3);
  const auto* audio = LevelAudio::instance();
  // In order: open, turn, close, open, turn. Closing plays the same sound as opening, and turning
  // the last page plays the turning sound although it shuts the pile.
  const std::vector<std::string> heard = {audio->openNews, audio->turnThePage, audio->openNews, audio->openNews,
                                          audio->turnThePage};
  EXPECT_EQ(sounds, heard);
  news->NewsClick();  // an empty pile does not open
  EXPECT_EQ(OpenCaption(), "<closed>");
  news->CreateArticle(keys[0]);
  // A closed pile keeps its unread pages, whether turned or closed.
  news->ShowNextNewspaper();
  EXPECT_EQ(news->newspapers.size(), 1u);
  news->CloseNews();
  EXPECT_EQ(news->newspapers.size(), 1u);
}

TEST_F(NewsLevel, APageCarriesTheGameDateAndOneOfThePapersNames) {
  std::set<std::string> papers;
  for (int n = 0; n < Newspaper::papersCount; ++n) papers.insert(Localization::GetLocalized("newspaper_name_" + N(n)));
  // A set drops repeats, so the full size proves the paper names distinct. Otherwise the check for
  // more than one printer below would mean less.
  ASSERT_EQ(papers.size(), static_cast<size_t>(Newspaper::papersCount));
  EXPECT_FALSE(papers.count(Localization::missingString));
  Date::Instance()->SetDay(12);
  for (int i = 0; i < 20; ++i) news->CreateArticle("article_fire");
  std::set<std::string> printedBy;
  for (const Newspaper* page : news->newspapers) {
    EXPECT_EQ(page->date.text, Date::Instance()->GetDate());
    EXPECT_TRUE(papers.count(page->companyName.text)) << page->companyName.text;
    printedBy.insert(page->companyName.text);
  }
  EXPECT_GT(printedBy.size(), 1u);
}

TEST_F(NewsLevel, EventsOfThePlayersStateAndOfJoeArePrinted) {
  auto* joe = static_cast<Joe*>(Characters::Instance()->CreateCharacter("Joe"));
  ASSERT_TRUE(joe);
  Run(0.5);
  for (bool isAllowed : {true, false}) {
    joe->React(static_cast<int>(JoeReactions::WeFindCorruption), isAllowed);
    EXPECT_EQ(Caption(news->newspapers.size() - 1), Localization::GetLocalized("joe_article_bullshit_caption"));
  }
  Reich* reich = Reich::instance();
  reich->suicidesCommited = 7;
  reich->StartMassiveSuicides(2);
  Run(33);
  ASSERT_EQ(news->newspapers.size(), 3u);
  // The number in the article is the state's count of 7, not the 2 passed to StartMassiveSuicides.
  const Article wave = NewsManager::GetDoubleArticle(NewsManager::suicidesArticle, 7);
  EXPECT_EQ(Caption(2), wave.title);
  EXPECT_EQ(news->newspapers[2]->mainText.text, wave.content);
}

// ---- the card waits while a page is open --------------------------------------

// An offer that arrives while a page is open, or one already counting down when
// the pile is opened, comes up only once the paper is put down.
TEST_F(NewsLevel, TheCardWaitsUntilThePaperIsPutDown) {
  struct Case {
    const char* name;
    int pages;
    bool countingDown;  // queued before the pile is opened
    bool closed;        // the last page is closed rather than turned
  } cases[] = {{"arriving, closed", 1, false, true}, {"counting down, read to the end", 2, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Builds the level anew for each row, so the second starts without the pages and the offer of
    // the first.
    SetUp();
    for (int i = 0; i < c.pages; ++i) news->CreateArticle("article_fire");
    auto offer = game::Offer::Ready(visitor->id, "Sign here", 0);
    if (c.countingDown) queue->AddOffer(offer);
    Run(1);
    news->NewsClick();
    if (!c.countingDown) queue->AddOffer(offer);
    // Each page stays open for 10 s with no card allowed. In the second row, turning page 1 only
    // brings up page 2, so the card has to go on waiting; turning that one empties the pile and
    // lets it come.
    for (int page = 1; page <= c.pages; ++page) {
      Run(10);
      EXPECT_FALSE(card->offerMenu.shown) << "page " << page;
      if (page == c.pages && c.closed)
        news->CloseNews();
      else
        news->ShowNextNewspaper();
    }
    Run(7.6);
    EXPECT_TRUE(card->offerMenu.shown);
  }
}

TEST_F(NewsLevel, ReadingDoesNotReopenAQueueTheEndOfTheReignClosed) {
  news->CreateArticle("article_fire");
  // SetUp had opened the queue, so the false expected at the end comes from Close. Putting the
  // paper down may release only a queue that reading itself held back.
  queue->Close();
  news->NewsClick();
  news->CloseNews();
  EXPECT_FALSE(queue->canShowOffer);
}

TEST_F(NewsLevel, TheOpenPageLiesOverTheCardAndEscClosesIt) {
  for (int i = 0; i < 2; ++i) news->CreateArticle("article_fire");
  Show("Sign here");
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Card);
  news->NewsClick();
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Newspaper);
  PressEscape();
  EXPECT_EQ(LevelUI::TopScreen(), Screen::Card);
  // Esc threw away the page that was open and left the other unread. It acted on the topmost
  // screen alone, so the card is still up and the pause menu did not open.
  EXPECT_EQ(news->newspapers.size(), 1u);
  EXPECT_FALSE(PauseMenu::instance()->isPaused);
}

}  // namespace
