#pragma once
// One comparison of a flag (the L side) with a fixed value or a second flag (the R
// side), as locks, gimmicks, hints and presets write their conditions. Write makes
// the comparison true by writing the L flag.
#include <string>

#include "core/flags/FlagID.h"
#include "core/groups/FlagInputType.h"

namespace EG {

struct FlagEqualGroup {
    static void Describe(Platform::TypeBuilder<FlagEqualGroup>& type);

    void SetMain(FlagMain* main);
    bool Read() const;
    void Write() const;
    // The L flag of the group's type.
    const FlagID& GetID() const;

    bool UseValueBool() const { return type == FlagInputType::ValB; }
    bool UseValueString() const { return type == FlagInputType::ValS; }
    bool UseFlagBool() const { return type == FlagInputType::FlagB; }
    bool UseFlagString() const { return type == FlagInputType::FlagS; }
    bool UseLengthString() const { return type == FlagInputType::LengthS; }
    bool GetValueBoolL() const { return valueBoolL.Read(); }
    bool GetValueBoolR() const { return valueBoolR; }
    bool GetFlagBoolL() const { return flagBoolL.Read(); }
    bool GetFlagBoolR() const { return flagBoolR.Read(); }
    std::string GetValueStringL() const { return valueStringL.ReadString(); }
    std::string GetValueStringR() const { return valueStringR; }
    std::string GetFlagStringL() const { return flagStringL.ReadString(); }
    std::string GetFlagStringR() const { return flagStringR.ReadString(); }
    std::string GetLengthStringL() const { return lengthStringL.ReadString(); }
    std::string GetLengthStringR() const { return lengthStringR; }

    FlagID valueBoolL = FlagID::CreateBool();
    FlagID flagBoolL = FlagID::CreateBool();
    FlagID valueStringL = FlagID::CreateString();
    FlagID flagStringL = FlagID::CreateString();
    FlagID lengthStringL = FlagID::CreateString();
    bool valueBoolR = false;
    FlagID flagBoolR = FlagID::CreateBool();
    std::string valueStringR;
    FlagID flagStringR = FlagID::CreateString();
    // A decimal integer; anything else never compares equal (logged).
    std::string lengthStringR;
    FlagInputType type = FlagInputType::ValB;
};

}  // namespace EG
