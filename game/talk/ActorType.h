#pragma once
// The speakers of a talk: nobody (a narration line) or one of the two characters.
#include "platform/content/EnumNames.h"

namespace Quince {

enum class ActorType { None = 0, A1 = 1, A2 = 2 };

}  // namespace Quince

TWOROOMS_ENUM_NAMES(Quince::ActorType, {"None", Quince::ActorType::None}, {"A1", Quince::ActorType::A1},
                    {"A2", Quince::ActorType::A2})
