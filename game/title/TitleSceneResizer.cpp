/*
 * Moves the title's logo and buttons to fixed local positions on a tall screen, skipping unset
 * objects and leaving other screens as they are.
 */
#include "game/title/TitleSceneResizer.h"

#include "game/room/TallScreen.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void TitleSceneResizer::Resize() {
    if (!TallScreen::IsTall()) return;
    auto place = [](Platform::SceneObject* object, Platform::Vec3 position) {
        if (object) object->localPosition = position;
    };
    place(logo, kLogo);
    place(buttons, kButtons);
    place(newGameBtn, kNewGameBtn);
    place(loadGameBtn, kLoadGameBtn);
}

}  // namespace Quince
