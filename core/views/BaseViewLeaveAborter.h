#pragma once
// Its presence on a view unit's object blocks every move away from that view; the
// view store calls OnLeave instead of moving. Kinds that react to the attempt
// override OnLeave.
#include "core/views/ViewTypes.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class BaseViewLeaveAborter : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<BaseViewLeaveAborter>& type);
    virtual void OnLeave(ViewMoveType /*viewMoveType*/) {}
};

}  // namespace EG
