/*
 * Adds fixed offsets to the positions of up to seven objects on a tall screen, skipping null ones.
 * The resized_ flag keeps a second call from adding them again, turning -100 into -200.
 */
#include "game/room/RoomSceneResizer.h"

#include "game/room/TallScreen.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

namespace {
void Shift(Platform::SceneObject* object, Platform::Vec3 by) {
    if (object) object->localPosition = object->localPosition + by;
}
}  // namespace

void RoomSceneResizer::Resize() {
    if (resized_ || !TallScreen::IsTall()) return;
    resized_ = true;
    Shift(escGameRoot, kEscGameRootShift);
    Shift(menuBg2, kMenuBg2Shift);
    Shift(roomSwitchBtn, kRoomSwitchBtnShift);
    Shift(menuHeader, kMenuHeaderShift);
    Shift(itemDetailWindow, kItemDetailWindowShift);
    Shift(hintWindow, kHintWindowShift);
    Shift(info, kInfoShift);
}

}  // namespace Quince
