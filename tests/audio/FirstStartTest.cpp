/*
 * Launches the game with empty preferences and follows it from the menu into the level, checking
 * that sound is present from the start and carries over. The fixture puts a recording fake under
 * the runtime before it registers and launches the game. The test then steps frames until a named
 * scene is up, and compares what the fake heard, and which player objects exist, before and after
 * the change.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioFakes.h"
#include "game/Game.h"
#include "game/audio/LevelAudio.h"
#include "game/audio/Music.h"
#include "game/menu/AppStratup.h"
#include "game/menu/MainScene.h"
#include "game/ui/SceneLoader.h"

namespace {

using game::SceneLoader;

// The program from its very first start, with no preferences stored.
struct FirstStart : ::testing::Test {
  FirstStart() {
    t.runtime.platform.audio = &audio;
    game::RegisterGame(t.runtime);
    game::AppStratup::Launch();
  }
  bool RunUntilScene(const std::string& name) {
    // Gives up after 900 steps, thirty seconds of frames, so a scene that does not come fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 30 * 30 && t.runtime.scene().name() != name; ++frame) t.runtime.Step(1.0 / 30.0);
    return t.runtime.scene().name() == name;
  }
  bool IsTrack(const std::string& clip) {
    const auto& tracks = music()->tracks;
    return std::find(tracks.begin(), tracks.end(), clip) != tracks.end();
  }
  game::Music* music() { return t.runtime.FindObjectOfType<game::Music>(); }
  audio_tests::VoiceAudio audio;
  testing_support::TestRuntime t;
};

TEST_F(FirstStart, TheMenuAppearsWithMusicAndItsButtonsClickAndBothCarryOnIntoTheLevel) {
  ASSERT_TRUE(RunUntilScene(SceneLoader::MENU));
  ASSERT_NE(music(), nullptr);
  ASSERT_FALSE(audio.music.empty()) << "a new player hears music as the menu appears";
  EXPECT_TRUE(IsTrack(audio.music.back())) << audio.music.back();
  EXPECT_TRUE(audio.musicPlaying);

  auto* menu = game::MainScene::Find();
  ASSERT_NE(menu, nullptr);
  menu->ShowCredits();
  ASSERT_FALSE(audio.played.empty());
  EXPECT_EQ(audio.played.back().clip, game::LevelAudio::instance()->clickSound);

  // Both addresses are kept so that the one-element lists below prove the same objects survived
  // and no second copy stayed.
  auto* effects = game::LevelAudio::instance();
  auto* player = music();
  const size_t tracksHeard = audio.music.size();
  menu->ClickPlay();
  ASSERT_TRUE(RunUntilScene(SceneLoader::LEVEL));
  t.runtime.Run(1.0, 1.0 / 30.0);
  EXPECT_EQ(t.runtime.FindObjectsOfType<game::LevelAudio>(), std::vector<game::LevelAudio*>{effects});
  EXPECT_EQ(t.runtime.FindObjectsOfType<game::Music>(), std::vector<game::Music*>{player});
  EXPECT_EQ(audio.music.size(), tracksHeard) << "the track plays on through the loading screen";
  EXPECT_TRUE(audio.musicPlaying);
}

}  // namespace
