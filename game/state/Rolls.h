#pragma once
#include "engine/Runtime.h"

namespace game {

// The draws a decision makes. The game draws from the rules' chance; a test
// scripts the draws to walk every branch of a decision.
class Rolls {
 public:
  virtual ~Rolls() = default;
  // [a, b), b excluded.
  virtual int Int(int a, int b) = 0;
  // [a, b], both ends included.
  virtual float Real(float a, float b) = 0;
};

class RuntimeRolls : public Rolls {
 public:
  int Int(int a, int b) override { return engine::Runtime::Current().random.Range(a, b); }
  float Real(float a, float b) override { return engine::Runtime::Current().random.Range(a, b); }
};

}  // namespace game
