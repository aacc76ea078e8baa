#pragma once
// The game's table of flags with their starting values (249 keys, in table order).
// Each room's flag store takes a fresh dictionary from it when a new game starts,
// and content checks keys and value types against it. Sits on the object of each
// room's flag store as its "DefaultFlag" component.
#include "core/flags/BaseDefaultFlag.h"

namespace Platform {
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class DefaultFlag : public EG::BaseDefaultFlag {
public:
    static void Describe(Platform::TypeBuilder<DefaultFlag>& type);
    // A new dictionary on every call (filled by Add in table order, so Version 249
    // and HashSize 431); the caller owns and may change it.
    Ember::FlagDictionary GetDictionary() const override;
};

}  // namespace Quince
