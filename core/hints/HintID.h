#pragma once
// The reference to one hint that content carries ("hintID: Drawer"). Bound to the
// room's hint store with SetMain; unbound (or once that store is gone) it uses the
// hint store found in the loaded scenes.
#include <memory>
#include <string>
#include <vector>

namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class HintMain;

class HintID {
public:
    static void Describe(Platform::TypeBuilder<HintID>& type);

    HintID() = default;
    explicit HintID(std::string ID) : hintID(std::move(ID)) {}
    static HintID Create() { return HintID(); }

    void SetMain(HintMain* main);
    HintMain* GetMain() const;
    const std::string& GetID() const { return hintID; }
    const std::string& SetID(std::string ID) { return hintID = std::move(ID); }

    // Content checks: every hint id (empty without a store); HasID is false without a
    // store, true for an empty id, else whether a hint unit has the id.
    std::vector<std::string> GetHintIDs() const;
    bool HasID() const;
    bool NotHasID() const { return !HasID(); }

    // Content field.
    std::string hintID;

private:
    HintMain* hMain = nullptr;
    std::weak_ptr<void> hMainAlive_;
};

}  // namespace EG
