/*
 * Inserts two silent turning beats between the lines of the talk.
 */
#include "game/talk/EndingTalkWindow.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Quince {

void EndingTalkWindow::TouchNextBtn() {
    // Lines count from 0, so case 1 follows the second line; current stays at 1 until the beat's
    // UpdateTalk makes it 2.
    switch (current) {
        case 1: TurnBeat(0); break;      // to the front
        case 3: TurnBeat(-180); break;   // back again
        default: UpdateTalk(); break;
    }
}

void EndingTalkWindow::TurnBeat(float yaw) {
    // HideBox enables the button before running this action, so it is disabled again for the beat.
    HideBox([this] { DisableNext(); });
    NewBeat()
        .AppendInterval(0.5f)
        .AppendCallback([this, yaw] {
            if (player2) player2->localEuler = {0, yaw, 0};
        })
        .AppendInterval(1.5f)
        .AppendCallback([this] {
            EnableNext();
            UpdateTalk();
        });
}

void EndingTalkWindow::FinishTalk() {
    HideBox([this] { DisableNext(); });
    Ember::Run(FinishAction);
}

}  // namespace Quince
