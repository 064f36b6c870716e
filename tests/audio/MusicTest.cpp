#include <gtest/gtest.h>

#include "audio/AudioFakes.h"
#include "game/audio/Music.h"
#include "game/core/Settings.h"

namespace {

using game::Music;

struct MusicPlayer : ::testing::Test {
  explicit MusicPlayer(engine::PrefMap prefs = {}) : r(std::move(prefs)) {
    music = r.runtime().scene().CreateObject("Music").AddComponent<Music>();
    music->tracks = {"Music/Music/a", "Music/Music/b", "Music/Music/c"};
    r.Frames(1);
  }
  // Real seconds in frames of a thirtieth, while the game itself may stand still.
  void Wait(double seconds) { r.runtime().Run(seconds, 1.0 / 30.0); }
  const std::vector<std::string>& heard() const { return r.audio.music; }
  audio_tests::AudioRuntime r;
  Music* music = nullptr;
};

TEST_F(MusicPlayer, TheOfficeButtonsStepRoundTheTracksBothWays) {
  const struct {
    int from, delta, to;
  } cases[] = {{2, 1, 0}, {0, -1, 2}, {0, 1, 1}, {1, 1, 2}, {2, -1, 1}, {1, -1, 0}};
  for (const auto& c : cases) {
    music->position = c.from;
    music->SwitchTrack(c.delta);
    EXPECT_EQ(music->position, c.to) << c.from << " by " << c.delta;
    ASSERT_FALSE(heard().empty());
    EXPECT_EQ(heard().back(), music->tracks[static_cast<size_t>(c.to)]) << "the new track plays from its start";
  }
}

TEST_F(MusicPlayer, SwitchingDoesNothingWhileMusicIsOff) {
  r.runtime().prefs.SetInt("music", 1);
  Music::CheckSound();
  const auto before = heard();
  music->position = 1;
  music->SwitchTrack(1);
  EXPECT_EQ(music->position, 1);
  EXPECT_EQ(heard(), before);
}

TEST_F(MusicPlayer, TheWatcherStartsARandomTrackWhenNothingPlays) {
  r.runtime().time.timeScale = 0;  // a paused game still has its music
  Wait(4.4);
  EXPECT_TRUE(heard().empty());
  Wait(0.2);
  ASSERT_EQ(heard().size(), 1u);
  EXPECT_EQ(heard()[0], music->tracks[static_cast<size_t>(music->position)]);

  Wait(9);
  EXPECT_EQ(heard().size(), 1u) << "a playing track is left alone";
  r.audio.musicPlaying = false;  // the track ends
  Wait(4.6);
  EXPECT_EQ(heard().size(), 2u) << "another follows within the interval";
}

TEST_F(MusicPlayer, MusicTurnedOffStopsAtTheNextSettingsReadOrWithinTheInterval) {
  Wait(4.6);
  ASSERT_TRUE(r.audio.musicPlaying);
  r.runtime().prefs.SetInt("music", 1);
  game::Settings::Read();
  EXPECT_FALSE(r.audio.musicPlaying) << "at once, at the read";
  Wait(10);
  EXPECT_FALSE(r.audio.musicPlaying) << "and no track starts while it is off";

  // On again: the watcher brings a track within its interval.
  r.runtime().prefs.SetInt("music", 0);
  Music::CheckSound();
  Wait(4.6);
  EXPECT_TRUE(r.audio.musicPlaying);

  // Off by the mirror alone (a read with no player at hand): the watcher stops it.
  Music::isSoundEnabled = 1;
  Wait(4.6);
  EXPECT_FALSE(r.audio.musicPlaying);
}

TEST(MusicPlayers, ASecondMusicPlayerRemovesItself) {
  audio_tests::AudioRuntime r;
  auto* first = r.runtime().scene().CreateObject("Music").AddComponent<Music>();
  r.Frames(1);
  r.runtime().RegisterScene("second", [](engine::Scene& s) { s.CreateObject("Music").AddComponent<Music>(); });
  r.runtime().LoadSceneNow("second");
  r.Frames(2);
  EXPECT_EQ(r.runtime().FindObjectsOfType<Music>(), std::vector<Music*>{first});
}

TEST(MusicPlayers, TheTracksComeFromTheDesignersList) {
  audio_tests::AudioRuntime r;
  auto* music = r.runtime().scene().CreateObject("Music").AddComponent<Music>();
  EXPECT_GE(music->tracks.size(), 3u);
  for (const auto& track : music->tracks) EXPECT_EQ(track.rfind("Music/Music/", 0), 0u) << track;
}

}  // namespace
