/*
 * Rebinds a neighbour id to the unit's store on each read, which also covers ids set at run time,
 * and plays the arrival sound.
 */
#include "core/views/ViewUnit.h"

namespace EG {

ViewID& ViewUnit::Bound(ViewID& id) {
    id.SetMain(GetViewMain());
    return id;
}

void ViewUnit::PlayStepAudio() {
    if (!stepAudio.GetClip().IsSet()) return;
    if (!stepAudio.audio) stepAudio.SetAudio(GetAudio());
    stepAudio.Play();
}

}  // namespace EG
