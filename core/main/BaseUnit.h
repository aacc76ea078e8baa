#pragma once
// Base of the view, item, detail and hint units: a unit's identifier is its
// object's name after the first occurrence of its kind's prefix ("Room V__Desk"
// is Desk), recomputed at every call. Stores find units through UnitGetter.
#include <string>

#include "core/main/BasePrefixAtaccher.h"
#include "core/main/PrefixType.h"

namespace EG {

// The identifier that the prefix rule takes from a name: everything after the
// first occurrence of prefix, or the empty text when the name lacks it.
std::string OriginNameAfterPrefix(const std::string& name, const std::string& prefix);

class BaseUnit : public BasePrefixAtaccher {
public:
    // "(?<=V__)(.*)": what follows the first occurrence of the prefix.
    std::string GetPrefixRegex() const;
    std::string GetPrefix() const override;
    bool PrefixIsMatch() const override;
    std::string GetOriginName() const override;
    virtual PrefixType GetPrefixType() const = 0;
    std::string GetUnitID() const { return GetOriginName(); }

protected:
    void DoInit() override {}
};

}  // namespace EG
