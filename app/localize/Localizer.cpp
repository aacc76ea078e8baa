/*
 * Compares the device language with exactly "ja"; without an engine the answer is false.
 */
#include "app/localize/Localizer.h"

#include "platform/engine/Engine.h"

namespace Ember {

bool Localizer::DeviceIsJP() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine && engine->GetDevice().Language() == "ja";
}

bool Localizer::LangIsJP() const { return DeviceIsJP(); }

}  // namespace Ember
