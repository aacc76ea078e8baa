/*
 * Plays a notice once, writing the flag even when infoMessage is null.
 */
#include "game/gimmicks/UpdateInfoMessageGimmick.h"

#include "game/player/InfoMessage.h"

namespace Quince {

void UpdateInfoMessageGimmick::EnterRoom() {
    if (updateFlagID.Read()) return;
    updateFlagID.Write(true);
    if (infoMessage) infoMessage->ShowMessage();
}

}  // namespace Quince
