#pragma once

namespace game {

// A screen that keeps visitors waiting while it is open. Offers held back by
// someone else (the end of the reign, another screen) are theirs to let go: a
// hold releases only what it took, and never reopens a queue the reign's end
// closed, though the verdict waiting in it is shown.
class OfferHold {
 public:
  void Hold();
  // A visitor who came meanwhile is let in now, after the usual wait.
  void Release();
  bool Holds() const { return holds_; }

 private:
  bool holds_ = false;
};

}  // namespace game
