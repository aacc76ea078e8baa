#pragma once
// What kind of flag a FlagID names, and whether its key may stay empty.
#include "platform/content/EnumNames.h"

namespace EG {

enum class FlagIDType {
    BN = 0,  // boolean, may be empty
    SN = 1,  // text, may be empty
    BR = 2,  // boolean, required
    SR = 3,  // text, required
    X = 4,   // not used; every check passes
};

}  // namespace EG

TWOROOMS_ENUM_NAMES(EG::FlagIDType, {"BN", EG::FlagIDType::BN}, {"SN", EG::FlagIDType::SN},
                    {"BR", EG::FlagIDType::BR}, {"SR", EG::FlagIDType::SR}, {"X", EG::FlagIDType::X})
