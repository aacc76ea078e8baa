/*
 * Moves a rack between stops that are kept as text in a flag. A touch shifts the object by one
 * stop distance and writes the new stop, while Sync sets the position outright from the flag. Both
 * go through Stop, and neither moves the rack when the text is no stop.
 */
#include "game/gimmicks/WallRackGimmick.h"

#include "app/touch/ETButton.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

void WallRackGimmick::DoInit() {
    wallRackFlag.SetMain(fMain());
    BindAudio(moveAudioID);
    if (trigger) trigger->SetTouchAction(Ember::BoundAction::Of(this, &WallRackGimmick::TouchTrigger));
}

int WallRackGimmick::Stop() const {
    std::string text = wallRackFlag.ReadString();
    for (int stop = 0; stop <= kLastStop; ++stop)
        if (text == std::to_string(stop)) return stop;
    if (!reportedStop_)
        Platform::Log::Error("Quince : WallRackGimmick [ " + GetObject()->Path() + " ] > " + wallRackFlag.GetID() +
                             " の \"" + text + "\" は 0 から 4 の位置ではないよ");
    reportedStop_ = true;
    return -1;
}

void WallRackGimmick::TouchTrigger() {
    int stop = Stop();
    if (stop < 0 || IsLocked()) return;
    int step = moveType == MoveType::R ? 1 : -1;
    // From stop 3, R gives 4 and moves x from 70 to 140; a further R gives 5 and is refused.
    int next = stop + step;
    if (next < 0 || next > kLastStop) return;
    GetObject()->localPosition.x += step * kStopDistance;
    wallRackFlag.Write(std::to_string(next));
    PlayIfSet(moveAudioID);
    ShowMessage(moveMessage);
    // What depends on where the racks stand (the door beside them) follows each move.
    RunPost();
}

void WallRackGimmick::Sync() {
    int stop = Stop();
    if (stop >= 0) GetObject()->localPosition.x = StopX(stop);
}

}  // namespace Quince
