/*
 * Puts the Journalist's questions to the player and moves the rating by the answers.
 * StartCharacter fills three phrase lists, offers an introduction and starts the question routine,
 * which keeps renewing itself. Questions are asked only after the introduction, and each takes its
 * phrase out of its list, so none is repeated until the lists are filled again.
 */
#include "game/characters/Journalist.h"

#include "game/characters/Dealings.h"
#include "game/characters/OffersController.h"
#include "game/persistence/Localization.h"

namespace game {

namespace {
using namespace dealings;
using R = JournalistReactions;

// A pointer to member lets the constant table name a list without having a Journalist; FillPhrases
// applies it to this.
struct PhraseList {
  std::vector<std::string> Journalist::*list;
  const char* prefix;
  int entries;
};
constexpr PhraseList kPhraseLists[] = {
    {&Journalist::commentPhrases, "journalist_commentIt_", 9},
    {&Journalist::positivePhrases, "journalist_positivePhrase_", 6},
    {&Journalist::negativePhrases, "journalist_negativePhrase_", 9},
};
constexpr const char* kCanYouComment = "journalist_canYouComment";
constexpr const char* kDoYouApprove = "journalist_doYouApprove";
}  // namespace

engine::Routine Journalist::StartCharacter() {
  StartRoutine(Character::StartCharacter());
  co_await engine::WaitForSecondsRealtime{0.4};
  FillPhrases();
  BuildOffers();
  MarkOffersBuilt();
  StartRoutine(Questions(10 + engine::Runtime::Current().random.RangeD(0, 12)));
}

void Journalist::FillPhrases() {
  for (const auto& phrases : kPhraseLists) {
    auto& list = this->*phrases.list;
    list.clear();
    // Keys count from zero: 9 entries give suffixes 0 to 8. A changed count needs matching
    // localization keys.
    for (int n = 0; n < phrases.entries; ++n) list.push_back(phrases.prefix + std::to_string(n));
  }
}

void Journalist::BuildOffers() {
  offers = {
      Offer::RandomWithAction(
          1.0f, [this] { return !haveIntroduced; }, "introducion", static_cast<int>(R::Introduction), id,
          [this] { haveIntroduced = true; }),
  };
}

// Each run starts its successor, even when no question was asked, so the chain survives a late
// introduction.
engine::Routine Journalist::Questions(double wait) {
  co_await engine::WaitForSeconds{wait};
  if (haveIntroduced) AskRandomQuestion();
  StartRoutine(Questions(CalculateDeltaTime(0.1)));
}

void Journalist::AskRandomQuestion() {
  // A quarter of the draws ask for a comment; the other three quarters split evenly, 3/8 negative
  // and 3/8 positive.
  if (Roll(0, 4) == 1) {
    ShowQuestion(kCanYouComment, commentPhrases, R::Comment);
  } else if (Roll(0, 2) == 1) {
    ShowQuestion(kDoYouApprove, negativePhrases, R::Negative);
  } else {
    ShowQuestion(kDoYouApprove, positivePhrases, R::Positive);
  }
}

std::string Journalist::ComposeQuestion(const std::string& openingKey, const std::string& phraseKey) {
  return Localization::GetLocalized(openingKey) + " " + Localization::GetLocalized(phraseKey) + "?";
}

void Journalist::ShowQuestion(const std::string& openingKey, std::vector<std::string>& list, R reaction) {
  // Once a list is used up, its turn passes without a question.
  if (list.empty()) return;
  const auto at = list.begin() + Roll(0, static_cast<int>(list.size()));
  // Copied before the erase below destroys the element. The lambda also holds its own copies, so
  // the text can be composed later.
  const std::string phraseKey = *at;
  auto question = Offer::Composed(
      id, [openingKey, phraseKey] { return ComposeQuestion(openingKey, phraseKey); }, static_cast<int>(reaction),
      std::vector<int>{2});
  // Asked is asked: the phrase goes even when the queue is too full to take the question.
  list.erase(at);
  if (auto* queue = OffersController::Instance()) queue->AddOffer(std::move(question));
}

void Journalist::React(int requestID, bool isAllowed) {
  Reich& reich = Player();
  switch (static_cast<R>(requestID)) {
    case R::Comment:
      reich.SetRating(reich.Rating() + (isAllowed ? 1 : -1));
      break;
    case R::Positive:
      reich.SetRating(reich.Rating() + (isAllowed ? 2 : -2));
      break;
    case R::Negative:
      // Agreeing with a negative phrase costs 2 points, while rejecting it earns only 1.
      reich.SetRating(reich.Rating() + (isAllowed ? -2 : 1));
      break;
    case R::Introduction:
      break;
  }
}

}  // namespace game
