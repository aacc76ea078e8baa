#pragma once
// The talk box shared by the opening and the ending windows: a box with the speaker's
// name plate and icon that opens and closes with edited motions, and the line typed
// out letter by letter. The next button is off while anything of it moves.
#include <memory>
#include <string>
#include <vector>

#include "app/Action.h"
#include "game/talk/BaseTalkWindow.h"
#include "motion/MotionSequenceTarget.h"

namespace Platform {
class Image;
class SceneObject;
class Text;
class Tween;
class Sequence;
}  // namespace Platform

namespace Ember {
class BaseTouch;
}

namespace Quince {

class TalkBoxWindow : public BaseTalkWindow {
public:
    static void Describe(Platform::TypeBuilder<TalkBoxWindow>& type);
    static constexpr float kSecondsPerLetterJP = 0.07f;
    static constexpr float kSecondsPerLetterEN = 0.04f;

    void Awake() override;
    void SetFinishAction(Ember::Action f) { FinishAction = std::move(f); }
    // The next button's touch action.
    virtual void TouchNextBtn() { UpdateTalk(); }

    // The icon index of a speaker: 0 for the White Cat, 1 for everyone else.
    static int IconIndexOf(const std::string& name);
    // Seconds to type a text of that many letters.
    static float RevealSeconds(int letters, bool japanese);

    Platform::SceneObject* talkBox = nullptr;
    Platform::SceneObject* nameBox = nullptr;
    Platform::Text* messageTxt = nullptr;
    Platform::Text* nameTxt = nullptr;
    Platform::Image* actorIcon = nullptr;
    std::vector<std::string> actorIcons;  // picture paths
    Ember::BaseTouch* nextBtn = nullptr;
    DT::MotionSequenceTarget hideMotion{"Hide Motion"};
    DT::MotionSequenceTarget showMotion{"Show Motion"};

protected:
    void UpdateTexts(const std::string& nameStr, const std::string& talkStr) override;

    void ShowBox(const std::string& name, const std::string& text);
    void HideBox(Ember::Action then);
    void SwapBox(const std::string& name, const std::string& text);
    void ShowTexts(const std::string& text);
    void EnableNext();
    void DisableNext();
    // Kills the running beat and makes a new one, tied to the window's object.
    Platform::Sequence& NewBeat();

    Ember::Action FinishAction;
    std::shared_ptr<Platform::Sequence> boxSeq;
    std::shared_ptr<Platform::Tween> talkSeq;
    std::shared_ptr<Platform::Sequence> windowSeq;

private:
    void PlayBox(DT::MotionSequenceTarget& motion, Ember::Action done);
    bool BoxShown() const;
};

}  // namespace Quince
