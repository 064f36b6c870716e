/*
 * Checks the journalist's introduction, his questions and the effect of answers on the rating,
 * with the queue's own draws switched off. His phrase lists are a supply that shrinks: a question
 * takes one phrase out of one of three lists for good, so several tests count what is left of the
 * starting 9 + 6 + 9 = 24. Ask puts one question into an emptied queue, and kKinds supplies the
 * opening and the phrase keys it is compared with. The timed questions wait until GetRandomOffer
 * has handed out the introduction.
 */
#include <gtest/gtest.h>

#include <set>

#include "characters/CharacterLevel.h"
#include "game/characters/Journalist.h"
#include "game/persistence/Localization.h"
#include "game/ui/OfferUI.h"

using namespace game;

namespace journalist_test {

using R = JournalistReactions;

struct JournalistLevel : testing_support::CharacterLevel {
  Journalist* journalist = nullptr;
  bool catalogued = false;
  void SetUp() override {
    // The catalogue is shared by all tests in the process. The class is added if absent, and the
    // flag lets TearDown remove just what was added here.
    if (!Characters::Catalog().count(std::string(Journalist::kTypeName))) {
      Characters::Catalogue<Journalist>();
      catalogued = true;
    }
    CharacterLevel::SetUp();
    queue->StopAllRoutines();  // the queue's own draws would bring the introduction in behind the tests' backs
    // A middle rating, so that nothing tied to either end of the scale is set off.
    reich().SetRating(50);
  }
  void TearDown() override {
    if (catalogued) Characters::Catalog().erase(std::string(Journalist::kTypeName));
    CharacterLevel::TearDown();
  }
  void Bring() { journalist = Arrive<Journalist>("Journalist"); }
  // Asks once with an empty queue: the question put, or none.
  std::shared_ptr<Offer> Ask() {
    // Emptying the queue first makes back() the new question, and an empty queue afterwards means
    // that none was put.
    queue->StopAllOffers();
    journalist->AskRandomQuestion();
    return queue->offers.empty() ? nullptr : queue->offers.back();
  }
  static std::string Localized(const std::string& key) { return Localization::GetLocalized(key); }
};

// What each kind of question opens with and the phrases it draws from.
struct QuestionKind {
  R reaction;
  const char* opening;
  // A number from 0 to phrases - 1 is appended to form the key, such as journalist_commentIt_0 to
  // journalist_commentIt_8.
  const char* prefix;
  size_t phrases;
};
// Positive and negative questions share their opening, so the reaction number and the phrase are
// what tell them apart.
const QuestionKind kKinds[] = {
    {R::Comment, "journalist_canYouComment", "journalist_commentIt_", 9},
    {R::Positive, "journalist_doYouApprove", "journalist_positivePhrase_", 6},
    {R::Negative, "journalist_doYouApprove", "journalist_negativePhrase_", 9},
};
const QuestionKind& KindOf(int reaction) {
  for (const auto& kind : kKinds)
    if (static_cast<int>(kind.reaction) == reaction) return kind;
  // The introduction ends here as well, since it is not a question. The exception makes the
  // running test fail.
  throw std::out_of_range("no such question");
}

TEST_F(JournalistLevel, HisPhrasesAndIntroductionComeAfterHisShortWait) {
  // Created directly rather than through Bring, to catch him before he is ready: nothing is built
  // at 0.35 s, everything at 0.45 s.
  auto* late = static_cast<Journalist*>(registry->CreateCharacter("Journalist"));
  Run(0.35);
  EXPECT_FALSE(late->HasBuiltOffers());
  EXPECT_TRUE(late->commentPhrases.empty());
  Run(0.1);
  ASSERT_TRUE(late->HasBuiltOffers());
  EXPECT_EQ(late->commentPhrases.size(), 9u);
  EXPECT_EQ(late->positivePhrases.size(), 6u);
  EXPECT_EQ(late->negativePhrases.size(), 9u);
  ASSERT_EQ(late->offers.size(), 1u);
  EXPECT_EQ(late->offers[0]->text, "journalist_introducion");
  EXPECT_EQ(late->offers[0]->reactionId, static_cast<int>(R::Introduction));
}

TEST_F(JournalistLevel, TheIntroductionIsHisFirstDrawAndNeverComesAgain) {
  Bring();
  auto first = journalist->GetRandomOffer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->reactionId, static_cast<int>(R::Introduction));
  EXPECT_TRUE(journalist->haveIntroduced);
  // His questions never come through this draw; they are put by AskRandomQuestion. Once the
  // introduction is out, the draw has nothing left to give.
  for (int draw = 0; draw < 50; ++draw) EXPECT_FALSE(journalist->GetRandomOffer());
}

TEST_F(JournalistLevel, NoQuestionIsAskedBeforeTheIntroduction) {
  Bring();
  // Far beyond the 22 seconds within which a first question would come. The untouched 24 phrases
  // show that none was used up in silence either.
  Run(40);
  EXPECT_TRUE(queue->offers.empty());
  EXPECT_EQ(journalist->commentPhrases.size() + journalist->positivePhrases.size() + journalist->negativePhrases.size(),
            24u);
}

TEST_F(JournalistLevel, TheFirstQuestionComesTenToTwentyTwoSecondsAfterHisArrival) {
  Bring();                                    // his question routine started 0.1 s before this returned
  ASSERT_TRUE(journalist->GetRandomOffer());  // introduced; the introduction itself is not queued here
  // With the 0.1 s already gone this reaches 9.9 s, just short of the earliest moment. The next
  // run ends at 22.2 s, just past the latest.
  Run(9.8);
  EXPECT_TRUE(queue->offers.empty());
  Run(12.3);
  ASSERT_FALSE(queue->offers.empty());
  EXPECT_NE(queue->offers.front()->reactionId, static_cast<int>(R::Introduction));
}

TEST_F(JournalistLevel, AQuestionIsTheOpeningASpaceAPhraseAndAQuestionMark) {
  Bring();
  std::set<int> seen;
  for (int ask = 0; ask < 12; ++ask) {
    const size_t before =
        journalist->commentPhrases.size() + journalist->positivePhrases.size() + journalist->negativePhrases.size();
    auto question = Ask();
    ASSERT_TRUE(question);
    const auto& kind = KindOf(question->reactionId);
    seen.insert(question->reactionId);
    ASSERT_TRUE(question->dots);
    EXPECT_EQ(*question->dots, std::vector<int>{2});
    const std::string text = question->text;
    // The space belongs to the lead. Searching backwards from position 0 can match only at the
    // start, so rfind works as a "starts with" test.
    const std::string lead = Localized(kind.opening) + " ";
    ASSERT_EQ(text.rfind(lead, 0), 0u) << text;
    ASSERT_EQ(text.back(), '?') << text;
    // Cuts off the lead and the question mark: a text of 35 characters with a lead of 20 leaves 35
    // - 20 - 1 = 14.
    const std::string phrase = text.substr(lead.size(), text.size() - lead.size() - 1);
    bool known = false;
    for (size_t n = 0; n < kind.phrases; ++n) known |= Localized(kind.prefix + std::to_string(n)) == phrase;
    EXPECT_TRUE(known) << "not one of his phrases: " << phrase;
    EXPECT_EQ(
        journalist->commentPhrases.size() + journalist->positivePhrases.size() + journalist->negativePhrases.size(),
        before - 1);
  }
  EXPECT_EQ(seen.size(), 3u) << "twelve questions of fewer than three kinds";
}

TEST_F(JournalistLevel, EveryPhraseIsAskedOnceAndThenHeFallsSilent) {
  Bring();
  std::set<std::string> asked;
  int questions = 0;
  // Far more attempts than phrases, because an attempt that picks an emptied list asks nothing. As
  // many distinct texts as questions means no repeats.
  for (int ask = 0; ask < 300; ++ask)
    if (auto question = Ask()) {
      ++questions;
      asked.insert(question->text);
    }
  EXPECT_EQ(questions, 24);
  EXPECT_EQ(asked.size(), 24u);
  EXPECT_TRUE(journalist->commentPhrases.empty());
  EXPECT_TRUE(journalist->positivePhrases.empty());
  EXPECT_TRUE(journalist->negativePhrases.empty());
}

TEST_F(JournalistLevel, AnEmptiedListAsksNothingThatTimeEvenWithOthersFull) {
  Bring();
  // The list is picked before its contents are looked at, so picking this one gives silence
  // instead of a question of another kind.
  journalist->positivePhrases.clear();
  int silent = 0;
  for (int ask = 0; ask < 12; ++ask) {
    auto question = Ask();
    if (!question) {
      ++silent;
      continue;
    }
    EXPECT_NE(question->reactionId, static_cast<int>(R::Positive));
  }
  EXPECT_GT(silent, 0) << "a positive draw fell through to another list";
  EXPECT_LT(silent, 12);
}

TEST_F(JournalistLevel, APhraseAskedIntoAFullQueueIsGoneAllTheSame) {
  Bring();
  queue->StopAllOffers();
  // Filled straight to the limit, so the question has no room. Its phrase is still taken out,
  // leaving 23.
  for (size_t n = 0; n < OffersController::kMaxQueued; ++n)
    queue->offers.push_back(Offer::Ready(CharacterIds::Journalist, "filler", static_cast<int>(R::Introduction)));
  journalist->AskRandomQuestion();
  EXPECT_EQ(queue->count(), OffersController::kMaxQueued);
  EXPECT_EQ(journalist->commentPhrases.size() + journalist->positivePhrases.size() + journalist->negativePhrases.size(),
            23u);
}

TEST_F(JournalistLevel, AnswersMoveTheRating) {
  Bring();
  struct Case {
    R reaction;
    bool accept;
    // The rating before and after the answer. It stops at both ends: 99 plus 2 gives 100, and 1
    // minus 2 gives 0.
    int from, to;
  };
  const Case cases[] = {
      {R::Comment, true, 50, 51},      {R::Comment, false, 50, 49},      {R::Positive, true, 50, 52},
      {R::Positive, false, 50, 48},    {R::Negative, true, 50, 48},      {R::Negative, false, 50, 51},
      {R::Introduction, true, 50, 50}, {R::Introduction, false, 50, 50}, {R::Positive, true, 99, 100},
      {R::Negative, true, 1, 0},
  };
  for (const auto& c : cases) {
    // Set anew for every case, so the changes do not add up.
    reich().SetRating(c.from);
    journalist->React(static_cast<int>(c.reaction), c.accept);
    EXPECT_EQ(reich().Rating(), c.to) << "reaction " << static_cast<int>(c.reaction)
                                      << (c.accept ? " accepted" : " declined");
  }
}

TEST_F(JournalistLevel, TheNextCardAsksInTheLanguageJustChosen) {
  Bring();
  queue->StopAllOffers();
  journalist->AskRandomQuestion();
  // The first question will be on the card during the language change, while the second waits with
  // its English text already read.
  journalist->AskRandomQuestion();
  ASSERT_EQ(queue->count(), 2u);
  const auto second = queue->offers.back();
  const std::string englishText = second->text;

  queue->canShowOffer = true;
  queue->TryToShowOffer();
  auto* card = OfferUI::instance();
  ASSERT_TRUE(RunUntil([&] { return card->offerMenu.shown; }, 10));
  runtime().FindObjectOfType<Localization>()->SetLanguage(SystemLanguage::Russian);
  Run(0.1);  // the main table follows the ui table a moment later
  card->React(true);
  // The very same offer object moves up, so the new language must come from how its text is looked
  // up and not from a rebuilt offer.
  ASSERT_EQ(queue->Current(), second.get());
  ASSERT_TRUE(RunUntil([&] { return card->offerMenu.shown; }, 10));

  const auto& kind = KindOf(second->reactionId);
  const std::string russianLead = Localized(kind.opening) + " ";
  EXPECT_NE(card->offerText.text, englishText);
  EXPECT_EQ(card->offerText.text.rfind(russianLead, 0), 0u) << card->offerText.text;
  // Rules out the fallback text; were the opening missing, the card and the expected lead could
  // both begin with it and still match.
  EXPECT_NE(Localized(kind.opening), "Translation error");
}

}  // namespace
