#pragma once
// The game's table of flags with their starting values, on the object of the flag
// store. The store takes a new dictionary from it when a new game starts and
// keeps it as its live flags, so every call must build a fresh one.
#include "app/save/SaveGraph.h"
#include "platform/scene/Component.h"

namespace EG {

class BaseDefaultFlag : public Platform::Component {
public:
    virtual Ember::FlagDictionary GetDictionary() const = 0;
};

}  // namespace EG
