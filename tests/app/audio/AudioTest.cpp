/*
 * Plays clips through the Audio component in a live test scene and checks them from three sides:
 * the child objects of the audio object, the table of sources in the simulated output, and the
 * list of started ids. A played sound becomes a child named after its id, and a source in the
 * output carries its volume and playing state. Ended or stopped one-shots are removed by a check
 * that runs with the frames, so tests advance the scene before they expect an object to be gone.
 * The started list is shared by the Audio components and has to be cleared between tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/audio/Audio.h"
#include "app/audio/AudioID.h"
#include "app/audio/BgmPlayer.h"
#include "app/audio/SoundSource.h"
#include "game/audio/AudioLoopPlayer.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::AudioClip;
using Platform::SceneObject;

namespace {

class AudioTest : public ::testing::Test {
protected:
    // Clears the started ids because that list is static and would otherwise still hold sounds
    // from an earlier test.
    AudioTest() {
        audio_ = live_.layer->CreateChild("Audio")->AddComponent<Audio>();
        Audio::ClearStarted();
    }
    int Count(const std::string& name) const {
        int n = 0;
        // A source can be flagged as removed while its object is still a child, so flagged ones
        // are left out. The name is compared first, so a SoundSource is needed only on children
        // with the wanted name.
        for (SceneObject* child : audio_->GetObject()->Children())
            if (child->Name() == name && !child->GetComponent<SoundSource>()->removed) ++n;
        return n;
    }
    // The output volume of the newest source.
    float NewestVolume() const { return live_.output->sources.rbegin()->second.volume; }

    AppTest::LiveScene live_;
    // Owned by the scene in live_, not by the fixture.
    Audio* audio_;
    const AudioClip tap_{"sounds/tap.wav"};
    const AudioClip bgm_{"sounds/bgm.wav"};
};

}  // namespace

TEST_F(AudioTest, OneShotsWithoutAnIdAreRemovedOnTheCheckAfterTheyEnd) {
    audio_->Play(tap_);
    audio_->Play(tap_);
    // A sound played without an id gets this object name, so two such sounds share it and are
    // still two objects.
    EXPECT_EQ(Count("_audioObj"), 2);
    live_.Frames(3);
    EXPECT_EQ(Count("_audioObj"), 2) << "still playing";
    // Ends the sounds in the output alone. The objects go when the next frame's check sees that
    // they have ended.
    live_.output->FinishAll();
    live_.Frames();
    EXPECT_EQ(audio_->GetObject()->ChildCount(), 0) << "both gone by the end of the frame";
}

TEST_F(AudioTest, StopEndsEveryLoopOfTheIdAtOnce) {
    audio_->PlayLoop(bgm_, "BGM");
    audio_->PlayLoop(bgm_, "BGM");
    audio_->PlayLoop(bgm_, "Other");
    EXPECT_EQ(Count("BGM"), 2);
    audio_->Stop("BGM");
    EXPECT_FALSE(audio_->IsPlaying("BGM"));
    EXPECT_TRUE(audio_->IsPlaying("Other"));
    // Counts in the output as well, since IsPlaying looks at ids: three loops were started and two
    // stopped, so one source must still be playing.
    int playing = 0;
    for (auto& [id, source] : live_.output->sources) playing += source.playing;
    EXPECT_EQ(playing, 1);
}

TEST_F(AudioTest, AStoppedOneShotWithAnIdStaysUntilTheNextCheck) {
    audio_->Play(tap_, "tap");
    audio_->Stop("tap");
    // The output numbers its sources from 1, so the first sound of a test has key 1.
    EXPECT_FALSE(live_.output->sources[1].playing) << "the sound stops at once";
    EXPECT_TRUE(audio_->IsPlaying("tap")) << "its object waits for the routine";
    live_.Frames();
    EXPECT_FALSE(audio_->IsPlaying("tap"));
}

TEST_F(AudioTest, PauseListKeepsAPausedOneShotAliveAndResumeTakesEveryListing) {
    audio_->Play(tap_, "tap");
    audio_->Pause("tap");
    // A second pause of the same id adds a second listing, which gives the size of 2 below. One
    // UnPause must take out both, or the sound would still count as paused.
    audio_->Pause("tap");
    live_.Frames(2);
    EXPECT_TRUE(audio_->IsPlaying("tap")) << "paused, not ended";
    EXPECT_EQ(audio_->pauseList.size(), 2u);
    audio_->UnPause("tap");
    EXPECT_TRUE(audio_->pauseList.empty());
    EXPECT_FALSE(live_.output->sources[1].paused);
    // Once resumed, the one-shot is open to the removal check again, so ending it now makes the
    // next frame remove it.
    live_.output->FinishAll();
    live_.Frames();
    EXPECT_FALSE(audio_->IsPlaying("tap"));
}

TEST_F(AudioTest, PlayAloneWaitsForTheIdToBeFree) {
    audio_->PlayAlone(tap_, "tap");
    // The id is still in use by the first sound, so this call is dropped before it reaches the
    // output: one object and one source.
    audio_->PlayAlone(tap_, "tap");
    EXPECT_EQ(Count("tap"), 1);
    EXPECT_EQ(live_.output->sources.size(), 1u);
}

TEST_F(AudioTest, LocalMuteSilencesOldAndNewSoundsOfThisComponentOnly) {
    Audio* other = live_.layer->CreateChild("OtherRoom")->AddComponent<Audio>();
    audio_->PlayLoop(bgm_, "BGM");
    // A volume other than 1 shows that unmuting restores the sound's own value and doesn't simply
    // set full volume.
    audio_->SetVolume(0.8f, "BGM");
    audio_->LocalMute();
    EXPECT_EQ(NewestVolume(), 0.0f);
    audio_->Play(tap_, "tap");
    EXPECT_EQ(NewestVolume(), 0.0f) << "a new sound starts silenced";
    // This becomes the newest source, number 3, after the loop as 1 and the muted tap as 2.
    // NewestVolume therefore reads the other component's sound here.
    other->Play(tap_, "tap");
    EXPECT_EQ(NewestVolume(), 1.0f) << "the other component is not muted";
    audio_->LocalUnMute();
    EXPECT_EQ(live_.output->sources[1].volume, 0.8f) << "the loop gets its own volume back";
    EXPECT_EQ(live_.output->sources[2].volume, 1.0f);
}

TEST_F(AudioTest, MasterVolumeStaysSilentWhileMutedWhateverTheOrder) {
    audio_->Mute();
    // The new volume is remembered behind the mute: GetVolume gives 0.5 while the output master
    // stays at 0. UnMute then applies the 0.5, and a later change to 0.3 goes straight through.
    audio_->SetGlobalVolume(0.5f);
    EXPECT_TRUE(audio_->IsMute());
    EXPECT_EQ(live_.output->master, 0.0f);
    EXPECT_EQ(audio_->GetVolume(), 0.5f);
    audio_->UnMute();
    EXPECT_EQ(live_.output->master, 0.5f);
    audio_->SetGlobalVolume(0.3f);
    EXPECT_EQ(live_.output->master, 0.3f);
}

TEST_F(AudioTest, SilentAndUnknownSoundsAreHarmless) {
    // An empty clip still gets an object under its id but no source in the output, so the next
    // check removes it.
    audio_->Play(AudioClip{}, "nothing");
    EXPECT_TRUE(audio_->IsPlaying("nothing")) << "a silent sound object exists";
    live_.Frames();
    EXPECT_FALSE(audio_->IsPlaying("nothing"));
    audio_->Stop("missing");
    audio_->Pause("missing");
    audio_->UnPause("missing");
    audio_->SetVolume(0.1f, "missing");
    EXPECT_TRUE(live_.output->sources.empty());
    EXPECT_TRUE(Audio::Started().empty()) << "only sounds with a clip count as started";
}

TEST_F(AudioTest, PlayersAndIdsPlayThroughTheAudioTheyAreGivenElseTheFirstFound) {
    Audio* room2 = live_.layer->CreateChild("Room2Audio")->AddComponent<Audio>();
    // With a null audio the id looks up an Audio itself. Two exist here, and the one from the
    // fixture was created first.
    AudioID fallback{nullptr, tap_, "tap"};
    fallback.Play();
    EXPECT_TRUE(audio_->IsPlaying("tap")) << "the first audio component found";

    auto* loop = live_.layer->CreateChild("Machine")->AddComponent<Quince::AudioLoopPlayer>();
    loop->audio = room2;
    // Only the clip is set, so the id "loop" checked below is the player's own default.
    loop->loopAudioID.clip = bgm_;
    loop->PlayLoop();
    EXPECT_TRUE(room2->IsPlaying("loop"));
    EXPECT_FALSE(audio_->IsPlaying("loop"));
    loop->StopLoop();
    EXPECT_FALSE(room2->IsPlaying("loop"));

    auto* bgm = live_.layer->CreateChild("Music")->AddComponent<BgmPlayer>();
    bgm->audioID.clip = bgm_;
    bgm->PlayBgm();
    EXPECT_TRUE(audio_->IsPlaying("BGM"));
    bgm->StopBgm();
    EXPECT_FALSE(audio_->IsPlaying("BGM"));
    // Shows that the list spans components and keeps the starting order: "loop" was played by
    // room2, the other two by audio_.
    EXPECT_EQ(Audio::Started(), (std::vector<std::string>{"tap", "loop", "BGM"}));
}
