#pragma once
#include <string>
#include <vector>

#include "game/characters/Character.h"

namespace game {

enum class JournalistReactions {
  Comment,
  Positive,
  Negative,
  Introduction,
};

// The press. He introduces himself once and then keeps asking the ruler whether he
// approves of something good, of something bad, or would comment on something;
// every answer nudges the rating.
class Journalist : public Character {
  Z_COMPONENT(Journalist)
 public:
  Journalist() : Character(CharacterIds::Journalist, "journalist") {}

  // The keys of the phrases still to be asked; a phrase leaves its list once asked.
  // Keys rather than texts, so a question put after a change of language is in the new one.
  std::vector<std::string> commentPhrases;
  std::vector<std::string> positivePhrases;
  std::vector<std::string> negativePhrases;
  bool haveIntroduced = false;

  void React(int requestID, bool isAllowed) override;
  void AskRandomQuestion();
  // The opening, a space, the phrase and a question mark, in the language of the moment.
  static std::string ComposeQuestion(const std::string& openingKey, const std::string& phraseKey);

 protected:
  engine::Routine StartCharacter() override;

 private:
  void FillPhrases();
  void BuildOffers();
  void ShowQuestion(const std::string& openingKey, std::vector<std::string>& list, JournalistReactions reaction);
  engine::Routine Questions(double wait);
};

}  // namespace game
