#pragma once
// The two player characters, as hint pages and the rooms name them.
#include "platform/content/EnumNames.h"

namespace Quince {

enum class PlayerType { P1 = 0, P2 = 1 };

}  // namespace Quince

TWOROOMS_ENUM_NAMES(Quince::PlayerType, {"P1", Quince::PlayerType::P1}, {"P2", Quince::PlayerType::P2})
