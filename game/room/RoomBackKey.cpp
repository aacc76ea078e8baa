// In a room with no panel open, the back key asks whether to go home: it opens the
// home dialog of the room on show (the panel handler runs first and closes panels).
#include "app/scene/MonoEx.h"
#include "app/viewer/Modal.h"
#include "app/viewer/Viewer.h"
#include "game/room/RoomSceneInit.h"
#include "platform/input/BackKey.h"
#include "platform/ui/HitTester.h"

namespace Quince {
namespace {

constexpr int kRoomPriority = 200;  // after the panels

bool AskToGoHome() {
    for (RoomSceneInit* room : Ember::MonoEx<RoomSceneInit>::FindAll()) {
        if (!room->RoomIsActive() || !room->homeModal) continue;
        // While a transition holds the touches, the key does nothing.
        if (Platform::HitTester::TouchesOnAt(*room->homeModal->GetObject())) room->homeModal->DisplayOn();
        return true;
    }
    return false;
}

const Platform::BackKeyHandler kAskToGoHome(kRoomPriority, AskToGoHome);

}  // namespace
}  // namespace Quince
