#pragma once
// Implemented by the components that show the room's state: a sync pass
// (Sync::EGSync) asks each of them to re-read flags and inventory.
namespace EG {

class ISyncable {
public:
    virtual ~ISyncable() = default;
    virtual void Sync() = 0;
};

}  // namespace EG
