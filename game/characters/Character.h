#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "game/characters/Offer.h"
#include "game/ui/Relabelled.h"

namespace game {

// The characters' ids: each character's class fixes its own at construction.
namespace CharacterIds {
constexpr int Dictator = 0;
constexpr int Prescott = 1;
constexpr int Captain = 2;
constexpr int Journalist = 3;
constexpr int Joe = 4;
constexpr int Stephan = 5;
constexpr int Penrose = 6;
constexpr int Urbanist = 7;
constexpr int Satan = 8;
constexpr int Angel = 9;
constexpr int Omega = 10;
constexpr int Mamontov = 11;
constexpr int Anonymous = 12;
constexpr int Doctor = 13;
constexpr int Alien = 14;
constexpr int Globalist = 15;
}  // namespace CharacterIds

// Anything that can own a business or sign a paper: it can tell its own name.
class IJuridicalPerson {
 public:
  virtual ~IJuridicalPerson() = default;
  virtual std::string GetSelfName() const = 0;
};

// The answer side of a character: the offer queue routes every answer here.
class ICharacter {
 public:
  virtual ~ICharacter() = default;
  virtual void React(int requestID, bool isAllowed) = 0;
};

// The base of every adviser, minister, neighbour ruler and stranger who brings
// the player offers. It knows who the character is and what the character is
// called in the current language; the concrete characters add their offers.
class Character : public engine::Component, public IJuridicalPerson, public ICharacter, public Renamed {
 public:
  Character(int id, std::string nameKey) : id(id), nameKey(std::move(nameKey)) {}

  std::string selfName;
  std::string mandelaName;
  std::string mandelaBio;
  std::string bio;
  int id = 0;
  std::string nameKey;
  bool isInPrison = false;
  // Lowers the chance that the offer queue draws this character: 1 / (1 + additionalDelay).
  float additionalDelay = 0;

  // Mandela's effect swaps every name and biography for the one people remember.
  static inline bool isMandelaEffectEnabled = false;

  std::string GetSelfName() const override;
  std::string GetBio() const;
  void React(int, bool) override {}
  // The random offers, in priority order, and those only ever queued by number.
  std::vector<std::shared_ptr<Offer>> offers;
  std::vector<std::shared_ptr<Offer>> offersCalledOutside;

  // Walks the random offers in order: the first whose roll passes and whose
  // condition holds is taken (its draw action runs now). None when all fail.
  std::shared_ptr<Offer> GetRandomOffer();
  // Queues the character's offer of that number; a character without such an offer queues nothing.
  virtual void StartOfferByNumber(int reactionId);
  // Puts a reign-ending offer of that number in place of the whole queue, which it closes.
  // False when the queue already belongs to another ending (or the offer is missing).
  bool StartFinalOfferByNumber(int reactionId);
  // The offer of that number among those queued from outside, or none.
  std::shared_ptr<Offer> OfferCalledOutside(int reactionId) const;
  std::shared_ptr<Offer> GetOffer(const std::string& text) const;
  void RemoveOfferFromList(int reactionId);
  // What an answer charges: the price the card showed for the offer being answered.
  // The rule's own fresh draw is still made by the caller, so the dice fall as they
  // always did; it stands only when the card showed no price.
  int PriceShownOr(int freshDraw) const;
  // Seconds that pace a character's own routines to how fast the player answers.
  static double CalculateDeltaTime(double parameter01);
  // The character's own start step has built its offers.
  bool HasBuiltOffers() const { return offersBuilt_; }
  virtual void Save() {}
  virtual void Load() {}
  static bool AlwaysTrue() { return true; }

  // Fills the four texts from nameKey + "_name", "_name_mandelaOn", "_bio", "_bio_mandelaOn".
  void LocalizeNames();
  void Rename() override { LocalizeNames(); }

  // The present character with that id, or none.
  static Character* Find(int characterId);

 protected:
  void Start() override;
  // The character's own start routine. The base one waits 0.3 s of real time
  // (the string tables may still be loading) and then names the character.
  virtual engine::Routine StartCharacter();
  void MarkOffersBuilt() { offersBuilt_ = true; }

 private:
  bool offersBuilt_ = false;
};

}  // namespace game
