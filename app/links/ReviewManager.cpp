/*
 * Passes the review request to the device; without an engine nothing happens.
 */
#include "app/links/ReviewManager.h"

#include "platform/engine/Engine.h"

namespace Ember {

void ReviewManager::RequestReview() {
    if (Platform::Engine* engine = Platform::Engine::Get()) engine->GetDevice().RequestReview();
}

}  // namespace Ember
