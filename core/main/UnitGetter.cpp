/*
 * Limits the error to one per child and getter: insert reports false for a pointer already in the
 * set.
 */
#include "core/main/UnitGetter.h"

namespace EG {

void UnitGetter::ReportChildWithoutUnit(const Platform::SceneObject* child) const {
    if (!reported_.insert(child).second) return;
    Platform::Log::Error("EG  : UnitGetter > " + child->Path() + " にユニットがないよ");
}

}  // namespace EG
