#pragma once
// The initialiser of "EndingMovieScene": the animated ending (the white fade, Haru
// walking in, the banners dropping and sliding in, the fanfare and the confetti), then
// the ending talk, and after it the two walking off and the closing letters; skipping
// from the dialog goes straight on to the clear scene.
#include <memory>
#include <vector>

#include "app/audio/AudioID.h"
#include "app/scene/BaseSceneInit.h"

namespace Platform {
class Graphic;
class SceneObject;
class Sequence;
}  // namespace Platform
namespace Ember {
class Modal;
}

namespace Quince {

class EndingTalkWindow;
class MovieSceneResizer;

// Times are counted from the scene's creation; the scene's touches are blocked until
// the talk starts at 14.4 s.
class EndingMovieSceneInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<EndingMovieSceneInit>& type);
    static constexpr const char* kClearScene = "ClearScene";
    static constexpr int kTheEndLetters = 6;

    // The closing, after the talk.
    void PlayMovie2();
    // Leaves forwards for the clear scene, once.
    void GotoClearScene();

    Platform::Graphic* fadeWhite = nullptr;
    Platform::SceneObject* texts = nullptr;
    Platform::SceneObject* congrats = nullptr;
    Platform::SceneObject* congrats2 = nullptr;
    Platform::SceneObject* player1 = nullptr;
    Platform::SceneObject* player2 = nullptr;
    Platform::SceneObject* bg = nullptr;
    Platform::SceneObject* skipBtn = nullptr;
    Platform::SceneObject* talkbox = nullptr;
    Ember::AudioID fanfareAudio;
    Platform::SceneObject* particle = nullptr;  // switched on once the banner has landed
    EndingTalkWindow* endingTalkWindow = nullptr;
    std::vector<Platform::SceneObject*> theEndTxts;
    Ember::Modal* skipModal = nullptr;
    MovieSceneResizer* resizer = nullptr;

protected:
    void DoInit() override;

private:
    void PlayMainSequence();
    void PlayBannerSequence();
    void PlayFanfareTimer();
    void SetUpFirstFrame();
    void StartTalk();
    void SetTouch(bool on);

    std::shared_ptr<Platform::Sequence> seq, seq2, seq3, seq4;
    bool leaving_ = false;
};

}  // namespace Quince
