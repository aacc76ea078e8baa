#pragma once
// Flag-driven visibility (FA_S__<name> shows, FA_H__<name> hides): its object and
// targets are active exactly while the conditions hold (Show) or do not (Hide). It
// is synchronised while inactive too, which is how it appears again.
#include <vector>

#include "core/gimmicks/BaseGimmick.h"
#include "core/groups/FlagEqualListGroup.h"
#include "platform/content/EnumNames.h"

namespace EG {

class FlagActiveGimmick : public BaseGimmick {
public:
    static void Describe(Platform::TypeBuilder<FlagActiveGimmick>& type);

    enum class ActiveType { Show = 0, Hide = 1 };

    PrefixType GetPrefixType() const override { return type == ActiveType::Hide ? PrefixType::FA_H__ : PrefixType::FA_S__; }
    // The prefix and the first condition's flag id (the own name when there is none).
    std::string GetCustomName() const override;
    void DoGimmick() override { Sync(); }
    void Sync() override;

    // Content fields.
    ActiveType type = ActiveType::Show;
    FlagEqualListGroup factorFlags{"Flag Equals"};
    std::vector<Platform::SceneObject*> targetObjs;

protected:
    void DoInit() override;
};

}  // namespace EG

TWOROOMS_ENUM_NAMES(EG::FlagActiveGimmick::ActiveType, {"Show", EG::FlagActiveGimmick::ActiveType::Show},
                    {"Hide", EG::FlagActiveGimmick::ActiveType::Hide})
