#pragma once
// The close-up of an item that can be examined (object named D__<item id>): its
// large picture and the gimmicks that combine items with it.
#include "core/main/BaseUnit.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class ItemDetailUnit : public BaseUnit {
public:
    static void Describe(Platform::TypeBuilder<ItemDetailUnit>& type);
    PrefixType GetPrefixType() const override { return PrefixType::D__; }
    void Sync() override {}
};

}  // namespace EG
