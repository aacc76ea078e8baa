#include "app/ads/BaseAdNetEntity.h"

#include "platform/engine/Engine.h"

namespace Ember {

void InvokeAll(const AdNetEvent& event) {
    // A listener may add listeners: walk a copy.
    AdNetEvent listeners = event;
    for (const Action& listener : listeners) Run(listener);
}

Platform::AdService* BaseAdNetEntity::Network() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine ? &engine->Ads() : nullptr;
}

}  // namespace Ember
