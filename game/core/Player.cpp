/*
 * Keeps the player's gender in the preferences and measures how long offers wait for an answer.
 * Gender is static and stored as a number, while the timer and its average belong to the component
 * and start afresh with it.
 */
#include "game/core/Player.h"

#include "game/audio/LevelAudio.h"
#include "game/ui/LevelUI.h"

namespace game {

namespace {
engine::Preferences& Prefs() { return engine::Runtime::Current().prefs; }
}

void Player::SetGender(GenderType gender) {
  _gender = gender;
  SaveGender();
}

void Player::SaveGender() { Prefs().SetInt(keyGender, static_cast<int>(_gender)); }

void Player::ReadGender() {
  if (Prefs().HasKey("Gender")) Prefs().DeleteKey("Gender");
  if (Prefs().HasKey(keyGender)) {
    const int stored = Prefs().GetInt(keyGender);
    // Numbers outside the enum, such as -1 or 7, become None, so the menu asks again.
    _gender = stored >= 0 && stored <= static_cast<int>(GenderType::Other) ? static_cast<GenderType>(stored)
                                                                           : GenderType::None;
    // Writes the checked value back, replacing a bad number in the store.
    SaveGender();
  }
}

void Player::ShowSelectGenderMenu() {
  if (_gender == GenderType::None)
    if (auto* ui = LevelUI::instance()) ui->ShowGenderMenu();
}

void Player::SelectGender(GenderType gender) {
  SetGender(gender);
  if (auto* ui = LevelUI::instance()) ui->HideGenderMenu();
  PlaySound(SoundType::Click);
}

void Player::Start() {
  answerTime.clear();
  selfName = GameConfig::GetSelfName();
}

void Player::Update() {
  if (doWriteTime) currentTimer += static_cast<float>(engine::Runtime::Current().time.deltaTime);
}

void Player::StopTimer() {
  doWriteTime = false;
  AddAnswerTime(currentTimer);
  currentTimer = 0;
}

void Player::AddAnswerTime(float time) {
  if (answerTime.size() <= 5) {
    answerTime.push_back(time);
    float sum = averageAnswerTime;
    for (float t : answerTime) sum += t;
    averageAnswerTime = sum / static_cast<float>(answerTime.size());
  } else {
    // From the seventh answer on the list stops growing and the average drifts: an average of 2
    // and an answer of 7 give 1.6 + 1.4 = 3.
    averageAnswerTime = 0.8f * averageAnswerTime + 0.2f * time;
  }
}

int Player::GetGamesPlayedNumber() { return Prefs().GetInt(Constants::gamesPlayedKey); }

void Player::IncrementNuberPlayedGames() { Prefs().SetInt(Constants::gamesPlayedKey, GetGamesPlayedNumber() + 1); }

}  // namespace game
