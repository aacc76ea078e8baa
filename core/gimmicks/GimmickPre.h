#pragma once
// The effects a gimmick runs before its own action, on the gimmick's object:
// write flags, trigger gimmicks, discard items, call an event, each behind its
// switch. Run by the gimmicks of the same object after their lock has passed.
#include <vector>

#include "core/groups/FlagEqualListGroup.h"
#include "core/groups/ItemAmountListGroup.h"
#include "platform/content/Event.h"
#include "platform/scene/Component.h"

namespace EG {

class BaseGimmick;

class GimmickPre : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GimmickPre>& type);

    // Runs the switched-on effects in the order of the fields.
    void DoGimmick();
    // The owning gimmick: the first BaseGimmick on this object.
    BaseGimmick* GetGimmick() const;

    // Content fields.
    bool writeFlag = false;
    bool doGimmick = false;
    bool discardItem = false;
    bool callback = false;
    FlagEqualListGroup flagLists{"Flag List"};
    ItemAmountListGroup discardItems{"Discard Items"};
    std::vector<BaseGimmick*> preGimmicks;
    Platform::Event callbackEvent;
};

}  // namespace EG
