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

TEST_F(MusicPlayer, ATrackPlaysAtOnceAndAnotherFollowsWithinTheInterval) {
  ASSERT_EQ(heard().size(), 1u) << "music is heard on the player's first frame, not an interval later";
  EXPECT_EQ(heard()[0], music->tracks[static_cast<size_t>(music->position)]);

  r.runtime().time.timeScale = 0;  // a paused game still has its music
  const double trackEnds = 6;  // seconds in: the watcher looked again at 4.5 and next looks at 9
  Wait(trackEnds);
  EXPECT_EQ(heard().size(), 1u) << "a playing track is left alone";
  r.audio.musicPlaying = false;  // the track ends between two looks of the watcher
  Wait(2 * Music::intervalCheckMusic - trackEnds - 0.2);
  EXPECT_EQ(heard().size(), 1u) << "nothing before the watcher looks again";
  Wait(0.4);
  ASSERT_EQ(heard().size(), 2u) << "another follows at the watcher's next look";
  EXPECT_EQ(heard()[1], music->tracks[static_cast<size_t>(music->position)]);
}

TEST_F(MusicPlayer, MusicTurnedOffStopsAtTheNextSettingsReadOrWithinTheInterval) {
  ASSERT_TRUE(r.audio.musicPlaying);
  r.runtime().prefs.SetInt("music", 1);
  game::Settings::Read();
  EXPECT_FALSE(r.audio.musicPlaying) << "at once, at the read";
  Wait(10);
  EXPECT_FALSE(r.audio.musicPlaying) << "and no track starts while it is off";

  // On again: a track at once, at the read.
  r.runtime().prefs.SetInt("music", 0);
  Music::CheckSound();
  EXPECT_TRUE(r.audio.musicPlaying);
  const size_t tracksHeard = heard().size();
  Music::CheckSound();
  EXPECT_EQ(heard().size(), tracksHeard) << "a read while a track plays leaves it playing";

  // Off by the mirror alone (a read with no player at hand): the watcher stops it
  // at its next look, one interval after the last read.
  Music::isSoundEnabled = 1;
  Wait(Music::intervalCheckMusic - 0.1);
  EXPECT_TRUE(r.audio.musicPlaying);
  Wait(0.2);
  EXPECT_FALSE(r.audio.musicPlaying);
}

struct MusicStoredOff : MusicPlayer {
  MusicStoredOff() : MusicPlayer({{"music", 1}}) {}
};

// A player who keeps the music off starts in silence, and hears it the moment he
// turns it on, not an interval later.
TEST_F(MusicStoredOff, StartsSilentAndPlaysTheMomentMusicIsTurnedOn) {
  Wait(10);
  EXPECT_FALSE(r.audio.musicPlaying);
  EXPECT_EQ(heard(), std::vector<std::string>{"<stop>"}) << "no track, only the stop of the first read";
  r.runtime().prefs.SetInt("music", 0);
  game::Settings::Read();
  EXPECT_TRUE(r.audio.musicPlaying);
  ASSERT_EQ(heard().size(), 2u);
  EXPECT_EQ(heard()[1], music->tracks[static_cast<size_t>(music->position)]);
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
