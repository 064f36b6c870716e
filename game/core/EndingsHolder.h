#pragma once
#include <map>

#include "engine/AutoCleanupSingleton.h"
#include "game/core/Ending.h"

namespace game {

// The registry of endings, filled shortly after its first scene starts and kept
// until the program quits.
class EndingsHolder : public engine::AutoCleanupSingleton<EndingsHolder> {
  Z_COMPONENT(EndingsHolder)
 public:
  std::map<EndingType, Ending> endings;
  static constexpr EndingType kAll[] = {EndingType::PoorEconomy, EndingType::Tarvane, EndingType::Genocide,
                                        EndingType::Democrat, EndingType::NuclearBlackmail};

 protected:
  void Start() override;

 private:
  engine::Routine Fill();
};

}  // namespace game
