#pragma once
// A store of a room that the room root initialises in its fixed order without
// knowing its class: the hint store implements it, so the root needs no header
// of the hint subsystem. (The flag, view, item and message stores are called
// directly.)
namespace EG {

class EscGameMain;

class IRoomStore {
public:
    virtual ~IRoomStore() = default;
    virtual void Init(EscGameMain* egMain) = 0;
};

}  // namespace EG
