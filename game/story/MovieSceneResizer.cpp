/*
 * Shifts by relative amounts, so resized_ is needed to keep a second call from moving the objects
 * again.
 */
#include "game/story/MovieSceneResizer.h"

#include "game/room/TallScreen.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void MovieSceneResizer::Resize() {
    if (resized_ || !TallScreen::IsTall()) return;
    resized_ = true;
    if (talkBox) talkBox->localPosition.y -= kTalkBoxDown;
    if (skipBtn) skipBtn->localPosition.y += kSkipBtnUp;
}

}  // namespace Quince
