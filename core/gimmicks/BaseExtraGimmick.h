#pragma once
// Base of the game's own gimmicks (object EX__<name>): a gimmick without fields
// whose DoGimmick does nothing until a subclass gives it work.
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class BaseExtraGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<BaseExtraGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::EX__; }
    void DoGimmick() override {}
};

}  // namespace EG
