/*
 * Asks TallScreen once and sets the two menu forms to opposite states, skipping one that is null.
 */
#include "game/room/GameMenu.h"

#include "game/room/TallScreen.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void GameMenu::Init() {
    const bool tall = TallScreen::IsTall();
    if (header) header->SetActive(tall);
    if (menuBtn) menuBtn->SetActive(!tall);
}

}  // namespace Quince
