#pragma once
// Base of the components whose identity is their object's name after a kind
// prefix: the units (BaseUnit) and the gimmicks. RenamePrefix is an authoring aid
// that puts the prefix (and a kind's preferred name) into the object's name.
#include <string>

#include "core/main/BaseEscGameInitTarget.h"
#include "core/main/ISyncable.h"

namespace EG {

class BasePrefixAtaccher : public BaseEscGameInitTarget, public ISyncable {
public:
    virtual std::string GetPrefix() const = 0;
    virtual bool PrefixIsMatch() const = 0;
    virtual std::string GetOriginName() const = 0;
    void Sync() override = 0;
    // The name RenamePrefix gives the object; its current name unless a kind builds one.
    virtual std::string GetCustomName() const;

    void RenamePrefix();

protected:
    void DoInit() override = 0;
};

}  // namespace EG
