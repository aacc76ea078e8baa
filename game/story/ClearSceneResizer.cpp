/*
 * Gives the clear scene's objects fixed positions on tall screens, so a repeated call changes
 * nothing more.
 */
#include "game/story/ClearSceneResizer.h"

#include "game/room/TallScreen.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void ClearSceneResizer::Resize() {
    if (!TallScreen::IsTall()) return;
    if (buttons) buttons->localPosition = kButtons;
    if (text1) text1->localPosition = kText1;
    if (text2) text2->localPosition = kText2;
}

}  // namespace Quince
