#pragma once
// Whether an ItemID may stay empty.
#include "platform/content/EnumNames.h"

namespace EG {

enum class ItemIDType {
    N = 0,  // may stay empty
    R = 1,  // required
    X = 2,  // not used; every check passes
};

}  // namespace EG

TWOROOMS_ENUM_NAMES(EG::ItemIDType, {"N", EG::ItemIDType::N}, {"R", EG::ItemIDType::R}, {"X", EG::ItemIDType::X})
