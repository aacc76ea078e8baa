#pragma once
// The reference to one view that view units, gimmicks and presets carry in their
// content ("viewID: Desk", or "BACK" for the back neighbour of whatever view is
// current at the move). Bound to the room's view store with SetMain; unbound (or
// once that store is gone) it uses the view store found in the loaded scenes.
#include <memory>
#include <string>
#include <vector>

#include "core/views/ViewTypes.h"

namespace Platform {
template <class T> class TypeBuilder;
}
namespace Ember {
struct AudioID;
}

namespace EG {

class ViewMain;
class ViewUnit;
class BaseViewScreenUI;

class ViewID {
public:
    static void Describe(Platform::TypeBuilder<ViewID>& type);
    static constexpr const char* kBack = "BACK";

    ViewID() = default;
    ViewID(std::string ID, ViewIDType type) : viewID(std::move(ID)), type(type) {}
    virtual ~ViewID() = default;
    static ViewID Create() { return ViewID({}, ViewIDType::R); }
    static ViewID CreateNullable() { return ViewID({}, ViewIDType::N); }

    void SetMain(ViewMain* main);
    ViewMain* GetMain() const;

    const std::string& GetID() const { return viewID; }
    const std::string& SetID(std::string ID) { return viewID = std::move(ID); }
    void SetIDType(ViewIDType idType) { type = idType; }
    bool DefinedID() const { return !viewID.empty(); }

    virtual ViewUnit* GetViewUnit() const;
    virtual std::vector<std::string> GetUnitIDs() const;
    virtual bool HasUnit(const std::string& ID) const;

    // "BACK": the store's back move (vScreenUIOW unused); otherwise a forward move.
    void Move(bool playStepAudio, const Ember::AudioID* stepAudio = nullptr,
              BaseViewScreenUI* vScreenUIOW = nullptr) const;

    // Content checks.
    std::vector<std::string> GetViewIDs() const;
    bool HasID() const;
    bool IsEmpty() const { return type == ViewIDType::R && viewID.empty(); }
    bool NotHasID() const { return !HasID(); }

    // Content fields.
    std::string viewID;
    ViewIDType type = ViewIDType::R;

private:
    ViewMain* vMain = nullptr;
    std::weak_ptr<void> vMainAlive_;
};

}  // namespace EG
