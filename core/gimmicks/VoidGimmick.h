#pragma once
// A carrier of lock and post effects without an action of its own (VO__<name>):
// DoGimmick runs the post effects unless the lock refuses.
#include "core/gimmicks/BaseGimmick.h"

namespace EG {

class VoidGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<VoidGimmick>& type);

    PrefixType GetPrefixType() const override { return PrefixType::VO__; }
    void DoGimmick() override {
        if (!IsLocked()) RunPost();
    }
};

}  // namespace EG
