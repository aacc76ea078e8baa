#pragma once
// The opening talk: the talk box over the opening's backgrounds, with the story beats
// of the opening at fixed lines (the corridor after line 1, darkness and the slam
// after line 3, line 4 told without a name, the two rooms after line 7) and its music.
// Hosted by the opening scene, which starts it and sets the finish action.
#include <vector>

#include "app/audio/AudioID.h"
#include "game/talk/TalkBoxWindow.h"

namespace Platform {
class Graphic;
}

namespace Quince {

class TitleTalkWindow : public TalkBoxWindow {
public:
    static void Describe(Platform::TypeBuilder<TitleTalkWindow>& type);
    static constexpr const char* kOpeningLoopID = "opening";
    static constexpr float kMusicDelay = 3.0f;

    void Awake() override;
    void TouchNextBtn() override;

    std::vector<Platform::SceneObject*> bgImages;
    Platform::Graphic* bgBlack = nullptr;  // a black cover, faded by its colour's alpha
    Ember::AudioID blackAudio;
    Ember::AudioID openingAudio;

protected:
    void UpdateTexts(const std::string& nameStr, const std::string& talkStr) override;
    void FinishTalk() override;

private:
    void SecondBackgroundBeat();
    void BlackBeat();
    void FourthBackgroundBeat();
    void ShowBackground(int index);

    std::shared_ptr<Platform::Sequence> musicSeq;
};

}  // namespace Quince
