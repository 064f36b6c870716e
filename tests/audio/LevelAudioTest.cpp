/*
 * Checks the effects player: how it shares sounds out among voices, which clip a kind picks, how a
 * delay is counted, and how a single player outlives its scene. The fixture puts one player in an
 * empty scene and runs a frame before a test touches it. Sounds end up in a recording fake, which
 * keeps a voice busy until FinishAll, so a test decides when voices are free. The last two tests
 * build their own runtime, because they need to begin with no player or with several scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "audio/AudioFakes.h"
#include "game/audio/AudioPlayers.h"
#include "game/audio/LevelAudio.h"
#include "game/audio/Music.h"
#include "game/core/Player.h"

namespace {

using game::GenderType;
using game::LevelAudio;
using game::SoundType;

struct EffectsPlayer : ::testing::Test {
  EffectsPlayer() {
    player = r.runtime().scene().CreateObject("Level audio").AddComponent<LevelAudio>();
    r.Frames(1);
  }
  bool In(const std::vector<std::string>& set, const std::string& clip) {
    return std::find(set.begin(), set.end(), clip) != set.end();
  }
  audio_tests::AudioRuntime r;
  LevelAudio* player = nullptr;
};

// The pool grows from one voice to three as sounds overlap, is reused once they finish, and grows
// to four only when those three are busy again.
TEST_F(EffectsPlayer, SoundsAtOnceTakeAVoiceEachAndThePoolKeepsThem) {
  ASSERT_EQ(player->audioSources.size(), 1u);
  EXPECT_EQ(&player->audioSources[0]->gameObject(), &player->gameObject()) << "the first voice is the player's own";

  for (int i = 0; i < 3; ++i) player->Play(SoundType::Click);
  ASSERT_EQ(r.audio.played.size(), 3u);
  // A set drops duplicates, so three entries mean three different voices.
  const std::set<uint64_t> voices{r.audio.played[0].voice, r.audio.played[1].voice, r.audio.played[2].voice};
  EXPECT_EQ(voices.size(), 3u) << "no sound cut another short";
  ASSERT_EQ(player->audioSources.size(), 3u);
  // Starts at 1 because voice 0 sits on the player's own object, while the added ones sit on child
  // objects.
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(player->audioSources[i]->gameObject().name, "Audio Source");
    EXPECT_EQ(player->audioSources[i]->gameObject().parent(), &player->gameObject());
  }

  r.audio.FinishAll();
  r.Frames(1);
  player->SetVolume(0.25f);
  player->Play(SoundType::Click);
  EXPECT_EQ(player->audioSources.size(), 3u) << "the pool is never shortened, nor grown while a voice is idle";
  // Index 2 is the voice the third click used. With the pool idle the plays go to 2, then 0, then
  // 1, and the next one finds nothing idle and adds index 3.
  EXPECT_EQ(r.audio.played.back().voice, player->audioSources[2]->gameObject().id())
      << "the free voice, idle again, takes the next sound";
  EXPECT_FLOAT_EQ(r.audio.played.back().volume, 0.25f);

  // A busy free voice hands the next sound to the first idle one from the start of the list.
  player->Play(SoundType::Click);
  EXPECT_EQ(r.audio.played.back().voice, player->audioSources[0]->gameObject().id());
  player->Play(SoundType::Click);
  EXPECT_EQ(r.audio.played.back().voice, player->audioSources[1]->gameObject().id());
  EXPECT_EQ(player->audioSources.size(), 3u);
  player->Play(SoundType::Click);
  EXPECT_EQ(player->audioSources.size(), 4u) << "all three busy: a fourth voice";
}

TEST_F(EffectsPlayer, EveryKindPlaysItsClipAndSetsPickEachOfTheirs) {
  // The yes and no kinds are listed with the male clips, so this table holds only while the
  // ruler's gender is not Female.
  const std::map<SoundType, std::vector<std::string>> clips = {
      {SoundType::YesReaction, player->yesSoundMale},    {SoundType::NoReaction, player->noSoundMale},
      {SoundType::Click, {player->clickSound}},          {SoundType::ClickBubble, {player->clickBubbleSound}},
      {SoundType::ClickDecline, {player->clickDeclineSound}}, {SoundType::ClickTiny, {player->clickTiny}},
      {SoundType::Attack, {player->attack}},             {SoundType::ShowOffer, player->showOffer},
      {SoundType::CloseNewspaper, {player->openNews}},   {SoundType::FlipNewspaper, {player->turnThePage}},
      {SoundType::PushTable, {player->pushTable}},       {SoundType::ClickNuclearButton, {player->clickNuclearButton}},
      {SoundType::Explosion, {player->explosion}},       {SoundType::Keyboard, player->keyboard},
  };
  ASSERT_EQ(clips.size(), 14u);
  std::set<std::string> everyClip;
  size_t listed = 0;
  for (const auto& [type, set] : clips) {
    ASSERT_FALSE(set.empty()) << static_cast<int>(type);
    std::set<std::string> heard;
    // The pick varies, so one call proves little. If three clips were picked evenly, the chance of
    // one given clip staying unheard in sixty picks is (2/3)^60, about three in a hundred billion.
    for (int i = 0; i < 60; ++i) {
      const std::string clip = player->SetClip(type);
      EXPECT_TRUE(In(set, clip)) << static_cast<int>(type) << " played " << clip;
      heard.insert(clip);
    }
    EXPECT_EQ(heard.size(), std::set<std::string>(set.begin(), set.end()).size())
        << "every clip of kind " << static_cast<int>(type) << " gets its turn";
    everyClip.insert(set.begin(), set.end());
    listed += set.size();
  }
  // The sizes agree only when no clip is listed twice, across kinds or within one: lists of 2 and
  // 3 clips sharing one would give 4 names against 5 listed.
  EXPECT_EQ(everyClip.size(), listed) << "no two kinds share a clip";
}

TEST_F(EffectsPlayer, AKindOutsideTheTablePlaysNothing) {
  // Covers a value below zero, the number 14 against the fourteen kinds counted above, and one far
  // beyond.
  for (int value : {-1, 14, 99}) {
    EXPECT_EQ(player->SetClip(static_cast<SoundType>(value)), "") << value;
    player->Play(static_cast<SoundType>(value));
  }
  EXPECT_TRUE(r.audio.played.empty());
  EXPECT_EQ(player->audioSources.size(), 1u) << "silence takes no voice";
}

// The male clips serve for None, Male and Other; only Female changes the lists.
TEST_F(EffectsPlayer, TheRulersVoiceFollowsTheRulersGender) {
  const struct {
    GenderType gender;
    bool female;
  } cases[] = {{GenderType::None, false}, {GenderType::Male, false}, {GenderType::Other, false},
               {GenderType::Female, true}};
  for (const auto& c : cases) {
    // The gender is chosen in the level, after the player has started.
    game::Player::_gender = c.gender;
    const auto& yes = c.female ? player->yesSoundFemale : player->yesSoundMale;
    const auto& no = c.female ? player->noSoundFemale : player->noSoundMale;
    for (int i = 0; i < 10; ++i) {
      // SetClip is asked before SetVoice, so in the Female round it must read the gender itself:
      // the last SetVoice was still for Other.
      EXPECT_TRUE(In(yes, player->SetClip(SoundType::YesReaction))) << static_cast<int>(c.gender);
      EXPECT_TRUE(In(no, player->SetClip(SoundType::NoReaction))) << static_cast<int>(c.gender);
    }
    player->SetVoice();
    EXPECT_EQ(player->yesSound, yes);
    EXPECT_EQ(player->noSound, no);
  }
}

TEST_F(EffectsPlayer, ADelayedSoundWaitsOnGameTime) {
  auto& time = r.runtime().time;
  time.timeScale = 0;
  player->PlayWithDelay(SoundType::Attack, 0.5);
  // Sixty frames are two real seconds, four times the delay, yet at time scale 0 no game time
  // passes.
  r.Frames(60);
  EXPECT_TRUE(r.audio.played.empty()) << "a paused game holds the sound back";
  time.timeScale = 2;
  r.Frames(7);  // 0.47 s of game time
  EXPECT_TRUE(r.audio.played.empty());
  // Nine frames at double speed make 9 * 2 / 30 = 0.6 s of game time, past the half second.
  r.Frames(2);
  ASSERT_EQ(r.audio.played.size(), 1u);
  EXPECT_EQ(r.audio.played[0].clip, player->attack);
}

TEST(EffectsPlayerLookup, NoPlayerIsLoggedAndASecondRemovesItself) {
  audio_tests::AudioRuntime r;
  testing_support::LogCapture log;
  // Asking for the player when there is none gives null and a log line, not a new player.
  EXPECT_EQ(LevelAudio::instance(), nullptr);
  EXPECT_TRUE(log.Contains("LevelAudio is null"));

  auto* first = r.runtime().scene().CreateObject("Level audio").AddComponent<LevelAudio>();
  EXPECT_TRUE(log.Contains("AudioController Awake " + std::to_string(first->gameObject().id())));
  r.Frames(1);
  EXPECT_EQ(first->scene, "first");

  r.runtime().RegisterScene("second", [](engine::Scene& scene) {
    scene.CreateObject("Level audio").AddComponent<LevelAudio>();
  });
  // The second scene brings a player of its own, and one frame is enough for it to give way to the
  // first.
  r.runtime().LoadSceneNow("second");
  r.Frames(1);
  EXPECT_EQ(r.runtime().FindObjectsOfType<LevelAudio>().size(), 1u);
  EXPECT_EQ(LevelAudio::instance(), first) << "the first player outlives the scene it came with";
  // Playing once more shows the survivor can still sound after its first scene is gone, not merely
  // that it is still found.
  first->Play(SoundType::Click);
  EXPECT_EQ(r.audio.played.size(), 1u);
}

TEST(AudioPlayers, OneCallBringsBothPlayersOnceForEveryScene) {
  audio_tests::AudioRuntime r;
  // The builder runs at every load, so each of these scenes brings another pair that has to remove
  // itself.
  for (const char* name : {"LoadingScreen", "Start", "map"})
    r.runtime().RegisterScene(name, [](engine::Scene& scene) { game::AddAudioPlayers(scene); });
  // One frame: the effects player leaves for the kept scene as it starts, and the
  // music player made after it starts in the same frame all the same.
  r.runtime().LoadSceneNow("LoadingScreen");
  r.Frames(1);
  auto* effects = r.runtime().FindObjectOfType<LevelAudio>();
  auto* music = r.runtime().FindObjectOfType<game::Music>();
  ASSERT_NE(effects, nullptr);
  ASSERT_NE(music, nullptr);
  // Start comes twice, so returning to a scene already visited is covered as well.
  for (const char* name : {"Start", "map", "Start"}) {
    r.runtime().LoadSceneNow(name);
    r.Frames(1);
    EXPECT_EQ(r.runtime().FindObjectsOfType<LevelAudio>(), std::vector<LevelAudio*>{effects}) << name;
    EXPECT_EQ(r.runtime().FindObjectsOfType<game::Music>(), std::vector<game::Music*>{music}) << name;
  }
}

}  // namespace
