/*
 * Checks which sounds reach the audio device, when their clips are made, and how long the manager
 * lives. PlaySound is called with one of the manager's players, and the silent device keeps a log
 * of text lines that the tests search. Two static flags on GameManager decide whether effects and
 * music may play, so a test sets them before it plays anything. The last test works without the
 * fixture and swaps in a device that opens late, to count when the output is opened.
 */
#include "game/shell/sound_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/deferred_audio_device.hpp"
#include "engine/audio/silent_audio_device.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "game/core/game_manager.hpp"
#include "game/shell/sound_bank.hpp"
#include "tests/support/headless_app.hpp"

namespace game {
namespace {
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;

// Each test gets a new app with the manager's scene loaded, both flags off and an empty device
// log, so a logged line comes from the test's own actions.
class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The flags are static and keep their values between tests; they are cleared before the
        // scene loads so that nothing plays during setup.
        GameManager::soundEnabled = false;
        GameManager::musicEnabled = false;
        app.AddScene("SoundScene", [](engine::Scene&) {
            GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        });
        app.AddScene("Other", [](engine::Scene&) {});
        app.LoadScene("SoundScene");
        ASSERT_NE(SoundManager::instance, nullptr);
        // The log exists only on the silent device, so the cast has to succeed before a test can
        // read it.
        device = dynamic_cast<engine::SilentAudioDevice*>(&engine::AudioDevice::Current());
        ASSERT_NE(device, nullptr) << "headless runs use the silent device";
        // Drops the lines written while the scene was set up.
        device->ClearCalls();
    }
    void TearDown() override {
        GameManager::soundEnabled = false;
        GameManager::musicEnabled = false;
    }
    // Compares whole lines, so "play Goal" is not found inside a longer entry.
    bool Logged(const std::string& line) const {
        return std::find(device->Calls().begin(), device->Calls().end(), line) != device->Calls().end();
    }

    // The app is the fixture's own, while device only points at the current audio device and is
    // never deleted here.
    testsupport::HeadlessApp app;
    engine::SilentAudioDevice* device = nullptr;
};

TEST_F(SoundManagerTest, PlaySoundFollowsTheSoundAndMusicFlags) {
    SoundManager& sound = *SoundManager::instance;
    struct Case {
        // A pointer to member, so the table can name a player before there is a manager;
        // sound.*c.player later picks that field from the live instance.
        Ref<AudioSource> SoundManager::*player;
        bool soundOn, musicOn;
        std::string expected;  // the device line, empty when nothing may play
    };
    const Case cases[] = {
        {&SoundManager::moveTileSound, true, false, "play MoveTile"},
        {&SoundManager::moveTileSound, false, true, ""},
        {&SoundManager::pathCompletedSound, true, false, "play PathCompleted"},
        {&SoundManager::goalSound, true, false, "play Goal"},
        {&SoundManager::scoreSound, false, false, ""},
        {&SoundManager::hintSound, true, true, "play Hint"},
        {&SoundManager::buttonClickSound, true, false, "play Click"},
        {&SoundManager::clickSound, false, true, ""},
        {&SoundManager::coinSound, true, false, "play Coin"},
        {&SoundManager::star3Sound, true, false, "play Star3"},
        {&SoundManager::music, true, false, ""},
        {&SoundManager::music, false, true, "music start Music1"},
    };
    for (const Case& c : cases) {
        const AudioSource* source = (sound.*c.player).Get();
        ASSERT_NE(source, nullptr);
        SCOPED_TRACE(source->gameObject().name() + " sound " + std::to_string(c.soundOn) + " music " +
                     std::to_string(c.musicOn));
        GameManager::soundEnabled = c.soundOn;
        GameManager::musicEnabled = c.musicOn;
        device->ClearCalls();
        sound.PlaySound(sound.*c.player);
        // A muted case may still log other calls, so only lines that begin with "play" or "music
        // start" count as failures.
        if (c.expected.empty()) {
            for (const std::string& line : device->Calls())
                EXPECT_TRUE(line.rfind("play", 0) != 0 && line.rfind("music start", 0) != 0) << line;
        } else {
            EXPECT_TRUE(Logged(c.expected)) << "missing '" << c.expected << "'";
        }
        // Stops the tune so that no case begins with music left over from the one before.
        sound.music->Stop();
    }
}

TEST_F(SoundManagerTest, TurningSoundOffSilencesLaterEffectsButNotOnesAlreadyPlaying) {
    SoundManager& sound = *SoundManager::instance;
    GameManager::soundEnabled = true;
    sound.PlaySound(sound.goalSound);
    ASSERT_TRUE(sound.goalSound->isPlaying());
    GameManager::soundEnabled = false;
    // Asked for while the flag is off, so this one must stay silent even though the goal sound
    // still runs.
    sound.PlaySound(sound.moveTileSound);
    EXPECT_TRUE(sound.goalSound->isPlaying()) << "a sound already playing is not cut off";
    EXPECT_FALSE(sound.moveTileSound->isPlaying());
    EXPECT_FALSE(Logged("play MoveTile"));
}

TEST_F(SoundManagerTest, EachPlayerIsAnAudioSourceOnItsOwnChildAndTheMusicLoops) {
    SoundManager& sound = *SoundManager::instance;
    EXPECT_EQ(sound.music->gameObject().name(), SoundManager::MUSIC_PLAYER);
    EXPECT_TRUE(sound.music->loop());
    EXPECT_FALSE(sound.music->playOnAwake()) << "the controller decides when music starts";
    EXPECT_FALSE(sound.moveTileSound->loop());
    // Both names refer to the same player, which is why the button click case in the table above
    // expects "play Click".
    EXPECT_EQ(sound.clickSound, sound.buttonClickSound);
    EXPECT_EQ(sound.moveTileSound->gameObject().parent(), &sound.gameObject());
    EXPECT_TRUE(sound.music->HasClip());

    GameManager::musicEnabled = true;
    sound.PlaySound(sound.music);
    ASSERT_NE(sound.music->clip(), nullptr) << "the music is there once it is played";
    EXPECT_EQ(sound.music->clip()->name(), "Music1");
    // Past the tune's end: it plays on, as the same play, never restarted.
    const double tune = sound.music->clip()->length();
    // Makes sure there is a tune of real length, as the run below is measured by it.
    ASSERT_GT(tune, 10.0);
    app.RunSeconds(tune + 2);
    EXPECT_EQ(device->MusicName(), "Music1")
        << "the music keeps playing after its end: it loops until stopped";
    EXPECT_TRUE(sound.music->isPlaying());
    // A loop made by starting the clip again would log a second start line; exactly one shows that
    // the device does the looping within a single play.
    EXPECT_EQ(std::count(device->Calls().begin(), device->Calls().end(), "music start Music1"), 1);
}

TEST_F(SoundManagerTest, EachEffectIsMadeAtItsFirstPlayAndPlaysAtOnce) {
    SoundManager& sound = *SoundManager::instance;
    // Nothing is synthesised while the players are set up: no effect player holds a clip yet.
    for (const Ref<AudioSource>* player : {&sound.moveTileSound, &sound.goalSound, &sound.star3Sound,
                                           &sound.buttonClickSound, &sound.coinSound}) {
        // HasClip is true as soon as a player has a clip assigned, while clip() stays null until
        // that clip has been made, so the two together show that the work is put off.
        ASSERT_TRUE((*player)->HasClip());
        EXPECT_EQ((*player)->clip(), nullptr);
    }
    GameManager::soundEnabled = true;
    sound.PlaySound(sound.goalSound);  // no frame in between: the play starts in the frame that asks
    ASSERT_NE(sound.goalSound->clip(), nullptr);
    // Compares pointers, so the player must hold the very clip the bank hands out and not a second
    // copy.
    EXPECT_EQ(sound.goalSound->clip(), SoundBank::Effect("goal"));
    EXPECT_TRUE(Logged("prepare Goal"));
    EXPECT_TRUE(Logged("play Goal"));
    EXPECT_TRUE(sound.goalSound->isPlaying());
    EXPECT_EQ(sound.moveTileSound->clip(), nullptr);  // the others still wait for their first play
    // An unknown name gives null and does not fail.
    EXPECT_EQ(SoundBank::Effect("no such effect"), nullptr);
}

TEST_F(SoundManagerTest, TheFirstSoundManagerStaysAcrossScenesAndLaterCopiesRemoveThemselves) {
    SoundManager* first = SoundManager::instance;
    GameObject* copy = GameObject::Create("SoundManager");
    copy->AddComponent<SoundManager>();
    Ref<GameObject> copyRef(copy);
    // Checked before any frame runs: adding the copy must not replace the instance even for a
    // moment, though the copy's object is removed only later.
    EXPECT_EQ(SoundManager::instance, first);
    app.RunFrames(1);
    EXPECT_FALSE(copyRef) << "the copy's object is removed";

    app.LoadScene("Other");
    app.RunFrames(1);
    EXPECT_EQ(SoundManager::instance, first);
    ASSERT_NE(GameObject::Find("SoundManager"), nullptr);
    GameManager::soundEnabled = true;
    // Empties the log so that the line found below must come from a play after the scene change.
    device->ClearCalls();
    first->PlaySound(first->scoreSound);
    EXPECT_TRUE(Logged("play Score")) << "its players survived the scene load too";
}

TEST(SoundManagerOutputTest, TheSoundOutputOpensInTheFrameAfterTheFirst) {
    testsupport::HeadlessApp app;
    int opens = 0;
    // The function passed in runs when the real output is needed, so counting its calls tells in
    // which frame the output was opened.
    engine::DeferredAudioDevice deferred([&opens] {
        ++opens;
        return std::make_unique<engine::SilentAudioDevice>();
    });
    engine::AudioDevice& headless = engine::AudioDevice::Current();
    engine::AudioDevice::SetCurrent(&deferred);
    app.AddScene("SoundScene", [](engine::Scene&) {
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    });
    app.LoadScene("SoundScene");  // the first frame: the players are set up and have their first run
    EXPECT_EQ(opens, 0) << "no output is opened before the first frame is on screen";
    app.RunFrames(1);
    EXPECT_EQ(opens, 1) << "it is open before any sound needs it";
    app.RunFrames(3);
    EXPECT_EQ(opens, 1);
    // The deferred device is a local, so the earlier device has to be put back before it is
    // destroyed. Only EXPECT checks come before this line, so a failed check cannot return early
    // and skip it.
    engine::AudioDevice::SetCurrent(&headless);
}

}  // namespace
}  // namespace game
