#pragma once
// What a FlagEqualGroup compares, and what using an item does to it.
#include "platform/content/EnumNames.h"

namespace EG {

enum class FlagInputType {
    ValB = 0,     // boolean flag against a fixed boolean
    ValS = 1,     // text flag against a fixed text
    FlagB = 2,    // boolean flag against another boolean flag
    FlagS = 3,    // text flag against another text flag
    LengthS = 4,  // length of a text flag against a fixed number
};

enum class UseItemType {
    None = 0,
    Discard = 1,   // discard `amount` of it
    Deselect = 2,  // deselect it; it stays in the inventory
};

}  // namespace EG

TWOROOMS_ENUM_NAMES(EG::FlagInputType, {"ValB", EG::FlagInputType::ValB}, {"ValS", EG::FlagInputType::ValS},
                    {"FlagB", EG::FlagInputType::FlagB}, {"FlagS", EG::FlagInputType::FlagS},
                    {"LengthS", EG::FlagInputType::LengthS})
TWOROOMS_ENUM_NAMES(EG::UseItemType, {"None", EG::UseItemType::None}, {"Discard", EG::UseItemType::Discard},
                    {"Deselect", EG::UseItemType::Deselect})
