#pragma once
// The direction of a view move (handed to the view screen for its animation) and
// whether a ViewID may stay empty.
#include "platform/content/EnumNames.h"

namespace EG {

enum class ViewMoveType {
    F = 0,  // forward: a move to a named view
    L = 1,
    R = 2,
    B = 3,
};

enum class ViewIDType {
    N = 0,  // may stay empty
    R = 1,  // required
    X = 2,  // not used; every check passes
};

}  // namespace EG

TWOROOMS_ENUM_NAMES(EG::ViewMoveType, {"F", EG::ViewMoveType::F}, {"L", EG::ViewMoveType::L},
                    {"R", EG::ViewMoveType::R}, {"B", EG::ViewMoveType::B})
TWOROOMS_ENUM_NAMES(EG::ViewIDType, {"N", EG::ViewIDType::N}, {"R", EG::ViewIDType::R}, {"X", EG::ViewIDType::X})
