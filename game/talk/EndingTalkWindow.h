#pragma once
// The ending talk: the talk box over the ending picture, with the second character
// turning to the front after line 1 and back after line 3. Hosted by the ending
// scene, which starts it and sets the finish action.
#include "game/talk/TalkBoxWindow.h"

namespace Quince {

class EndingTalkWindow : public TalkBoxWindow {
public:
    static void Describe(Platform::TypeBuilder<EndingTalkWindow>& type);

    void TouchNextBtn() override;

    Platform::SceneObject* player2 = nullptr;

protected:
    void FinishTalk() override;

private:
    void TurnBeat(float yaw);
};

}  // namespace Quince
