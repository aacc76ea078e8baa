/*
 * Copies the template under its own object, resets the copy's placement and starts its
 * ParticleBurst if it has one.
 */
#include "game/player/PositionParticle.h"

#include "game/player/ParticleBurst.h"
#include "platform/content/SceneFile.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

Platform::SceneObject* PositionParticle::ShowParticle() {
    Platform::SceneObject* copy = particlePrefab ? Platform::SceneFile::Instantiate(*particlePrefab, GetObject()) : nullptr;
    if (!copy) {
        if (!loggedNoPrefab_)
            Platform::Log::Error("PositionParticle [ " + GetObject()->Name() + " ] > particlePrefab をコピーできないよ");
        loggedNoPrefab_ = true;
        return nullptr;
    }
    // The copy brings the template's own scale, position and active state. It is switched on
    // before Play because templates are usually kept inactive.
    copy->localScale = {1, 1, 1};
    copy->localPosition = {0, 0, 0};
    copy->SetActive(true);
    if (auto* burst = copy->GetComponent<ParticleBurst>()) burst->Play();
    return copy;
}

}  // namespace Quince
