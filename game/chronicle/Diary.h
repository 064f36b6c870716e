#pragma once
#include <string>
#include <vector>

#include "engine/AutoCleanupSingleton.h"

namespace game {

class AState;

enum class DiaryMode { Global = 0, Local = 1, Log = 2 };

struct DiaryRecording {
  int day = 0;
  std::string log;  // already localized
};

// A deed of a state.
struct ActionDiaryRecording : DiaryRecording {
  AState* state = nullptr;
};

// A line of the level's log, stamped with the wall-clock time.
struct LogDiaryRecording : DiaryRecording {
  std::string time;
};

// The chronicle of a reign: what the states did, day by day. It lives only as
// long as the level.
class Diary : public engine::AutoCleanupSingleton<Diary> {
  Z_COMPONENT(Diary)
 public:
  // Deeds done while the level is still being laid out are not history yet;
  // the player's state opens the diary once it has started.
  bool canLogActions = false;
  std::vector<ActionDiaryRecording> recordings;
  std::vector<LogDiaryRecording> logs;

  void LogNewAction(const std::string& description, AState* state);
  void Log(const std::string& description);
  std::string Get(DiaryMode renderMode) const;
  std::string Get(int renderMode) const { return Get(static_cast<DiaryMode>(renderMode)); }

 private:
  static int CurrentDay();
};

}  // namespace game
