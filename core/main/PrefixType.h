#pragma once
// The kinds of units and gimmicks, each named in content by the prefix of its
// object's name (V__Desk is the view Desk). The one table of the prefixes.
#include <string>

#include "platform/content/EnumNames.h"

namespace EG {

enum class PrefixType {
    V__ = 0,
    I__ = 1,
    D__ = 2,
    H__ = 3,
    VM__ = 4,
    IO__ = 5,
    FA_S__ = 6,
    FA_H__ = 7,
    SW__ = 8,
    PG__ = 9,
    UL__ = 10,
    MV__ = 11,
    AI__ = 12,
    RM__ = 13,
    QI__ = 14,
    FI__ = 15,
    BT__ = 16,
    TL__ = 17,
    PA__ = 18,
    VO__ = 19,
    EX__ = 20,
};

// The prefix text of a kind ("V__"); the empty text for a value outside the table.
std::string PrefixText(PrefixType type);

}  // namespace EG

TWOROOMS_ENUM_NAMES(EG::PrefixType, {"V__", EG::PrefixType::V__}, {"I__", EG::PrefixType::I__},
                    {"D__", EG::PrefixType::D__}, {"H__", EG::PrefixType::H__}, {"VM__", EG::PrefixType::VM__},
                    {"IO__", EG::PrefixType::IO__}, {"FA_S__", EG::PrefixType::FA_S__},
                    {"FA_H__", EG::PrefixType::FA_H__}, {"SW__", EG::PrefixType::SW__},
                    {"PG__", EG::PrefixType::PG__}, {"UL__", EG::PrefixType::UL__}, {"MV__", EG::PrefixType::MV__},
                    {"AI__", EG::PrefixType::AI__}, {"RM__", EG::PrefixType::RM__}, {"QI__", EG::PrefixType::QI__},
                    {"FI__", EG::PrefixType::FI__}, {"BT__", EG::PrefixType::BT__}, {"TL__", EG::PrefixType::TL__},
                    {"PA__", EG::PrefixType::PA__}, {"VO__", EG::PrefixType::VO__}, {"EX__", EG::PrefixType::EX__})
