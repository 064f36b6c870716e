#pragma once
#include <string>

#include "game/characters/Character.h"

namespace game {

enum class DoctorReactions {
  BuildHospital,
  ResearchYouthElixir,
  RunClinicInRoom,
  AccidentallyAmputatedWrong,
  LaunchFakeInfoAboutLifespan,
  RunVeterinaryClinic,
};

// The state's physician: an elixir of youth brewed with Utopia's help, a clinic
// in his own room and later one for animals, the odd wrong leg, and statistics
// that let the people live longer on paper.
class Doctor : public Character {
  Z_COMPONENT(Doctor)
 public:
  Doctor() : Character(CharacterIds::Doctor, "doctor") {}

  static constexpr const char* roomClinic = "clinic";
  static constexpr const char* veterinaryClinic = "veterinaryClinic";

  bool offerenToResearchYoutElixir = false;
  bool offerenToLaunchFakeInfoAboutLifespan = false;
  bool haveStartedRoomClinic = false;
  bool haveOfferedToRunVeterinaryClinic = false;

  void React(int requestID, bool isAllowed) override;

  bool CanOfferToResearchElixir() const;
  bool CanOfferToRunVeterinaryClinic() const;
  bool CanOfferToRunClinic() const;
  bool CanSayAboutAmputation() const { return haveStartedRoomClinic; }
  bool CanOfferToLaunchFakeInfoAboutLifespan() const;
  static int CalculateElixirPrice();
  static int CalculateAmputationCompensationPrice();

 protected:
  engine::Routine StartCharacter() override;

 private:
  void BuildOffers();
  void ResearchYouthElixir();
  void OpenClinic(const std::string& nameKey, float populationShare, float risk);
  void CloseClinicAfterAmputation();
  void LaunchFakeInfoAboutLifespan(bool isAllowed);
  engine::Routine ElixirResearch();
  engine::Routine ExposeTheFake();
};

}  // namespace game
