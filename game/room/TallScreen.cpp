/*
 * Applies the ratio rule to the running engine's screen, measured afresh on each call.
 */
#include "game/room/TallScreen.h"

#include "platform/engine/Engine.h"

namespace Quince {

bool TallScreen::IsTall() {
    Platform::Engine* engine = Platform::Engine::Get();
    return engine && IsTall(engine->Screen().WidthPx(), engine->Screen().HeightPx());
}

}  // namespace Quince
