#pragma once
// The reference to one flag key that gimmicks, groups, hints and messages carry in
// their content ("flagID: GetKey1" or { flagID: Note, type: SR }). Its owner binds
// it to the room's flag store with SetMain; unbound (or once that store is gone)
// it uses the flag store found in the loaded scenes.
#include <memory>
#include <string>
#include <vector>

#include "core/flags/FlagIDType.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class FlagMain;

class FlagID {
public:
    static void Describe(Platform::TypeBuilder<FlagID>& type);

    FlagID() = default;
    FlagID(std::string ID, FlagIDType type, std::string filter = {});
    static FlagID CreateBool(std::string filter = {}) { return FlagID({}, FlagIDType::BR, std::move(filter)); }
    static FlagID CreateString(std::string filter = {}) { return FlagID({}, FlagIDType::SR, std::move(filter)); }
    static FlagID CreateBoolNullable(std::string filter = {}) { return FlagID({}, FlagIDType::BN, std::move(filter)); }
    static FlagID CreateStringNullable(std::string filter = {}) {
        return FlagID({}, FlagIDType::SN, std::move(filter));
    }

    void SetMain(FlagMain* main);
    // The bound store while it lives, else the one found in the loaded scenes (null when none).
    FlagMain* GetMain() const;

    const std::string& GetID() const { return flagID; }
    const std::string& SetID(std::string ID) { return flagID = std::move(ID); }
    void SetIDType(FlagIDType idType) { type = idType; }
    FlagIDType GetIDType() const { return type; }
    void ResetFilter(std::string text) { filter = std::move(text); }
    bool DefinedID() const { return !flagID.empty(); }

    // The store's value (no check for an empty key). Without any store: false / "".
    bool Read() const;
    std::string ReadString() const;
    // Nothing happens when the key is empty.
    void Write(bool value) const;
    void Write(std::string value) const;
    void Write(const char* value) const { Write(std::string(value)); }

    bool ReadInEditor() const;
    std::string ReadStringInEditor() const;

    // Content checks (used by the content checker to present and validate references).
    std::vector<std::string> GetFlagIDs() const;
    bool HasID() const;
    bool MatchType() const;
    bool IsEmpty() const;
    bool NotHasID() const { return !HasID(); }
    bool NotMatchType() const { return !MatchType(); }

    // Content fields.
    std::string filter;
    std::string flagID;
    FlagIDType type = FlagIDType::BR;

private:
    FlagMain* fMain = nullptr;
    std::weak_ptr<void> fMainAlive_;
};

}  // namespace EG
