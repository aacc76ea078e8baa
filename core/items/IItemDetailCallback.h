#pragma once
// Implemented by components under a detail unit that need to know when that unit
// stops being shown (ItemDetail calls them on every way of closing or switching).
namespace EG {

class IItemDetailCallback {
public:
    virtual ~IItemDetailCallback() = default;
    virtual void OnCloseDetail() = 0;
};

}  // namespace EG
