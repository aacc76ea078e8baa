/*
 * Resolves a flag reference to a store and passes reads and writes on to it. Each call looks the
 * store up anew: the bound one while its object lives, otherwise the one in the loaded scenes.
 * Play calls log an error when there is no store, while the content checks stay silent and judge
 * the key against the default table, not the live flags.
 */
#include "core/flags/FlagID.h"

#include <variant>

#include "app/scene/MonoEx.h"
#include "core/flags/FlagMain.h"
#include "platform/log/Log.h"

namespace EG {

namespace {
FlagMain* StoreOrReport(const FlagID& id) {
    FlagMain* main = id.GetMain();
    if (!main) Platform::Log::Error("FlagID > " + id.GetID() + " : フラグの保存先 (FlagMain) が見つからないよ");
    return main;
}

bool IsBoolType(FlagIDType type) { return type == FlagIDType::BN || type == FlagIDType::BR; }
bool IsStringType(FlagIDType type) { return type == FlagIDType::SN || type == FlagIDType::SR; }
}  // namespace

FlagID::FlagID(std::string ID, FlagIDType idType, std::string filterText)
    : filter(std::move(filterText)), flagID(std::move(ID)), type(idType) {}

void FlagID::SetMain(FlagMain* main) {
    fMain = main;
    // A store that is not on an object gets an empty token, which counts as expired, so GetMain
    // searches the scenes instead.
    fMainAlive_ = main && main->GetObject() ? main->GetObject()->LifeToken() : std::weak_ptr<void>{};
}

FlagMain* FlagID::GetMain() const {
    // The token is tested before the pointer is handed out, since fMain itself is not cleared when
    // the store goes.
    if (fMain && !fMainAlive_.expired()) return fMain;
    return Ember::MonoEx<FlagMain>::GetOnlyOneComponent();
}

bool FlagID::Read() const {
    FlagMain* main = StoreOrReport(*this);
    return main ? main->Read(flagID) : false;
}

std::string FlagID::ReadString() const {
    FlagMain* main = StoreOrReport(*this);
    return main ? main->Read<std::string>(flagID) : std::string{};
}

void FlagID::Write(bool value) const {
    if (flagID.empty()) return;
    if (FlagMain* main = StoreOrReport(*this)) main->Write(flagID, value);
}

void FlagID::Write(std::string value) const {
    if (flagID.empty()) return;
    if (FlagMain* main = StoreOrReport(*this)) main->Write(flagID, std::move(value));
}

bool FlagID::ReadInEditor() const {
    FlagMain* main = GetMain();
    return main ? main->ReadInEditor(flagID) : false;
}

std::string FlagID::ReadStringInEditor() const {
    FlagMain* main = GetMain();
    return main ? main->ReadInEditor<std::string>(flagID) : std::string{};
}

std::vector<std::string> FlagID::GetFlagIDs() const {
    std::vector<std::string> keys;
    FlagMain* main = GetMain();
    if (!main || type == FlagIDType::X) return keys;
    for (const auto& [key, value] : main->GetDefaultData()) {
        bool fits = IsBoolType(type) ? std::holds_alternative<bool>(value) : std::holds_alternative<std::string>(value);
        // The filter matches anywhere in the key, and an empty one lets every key of the right
        // type through.
        if (fits && key.find(filter) != std::string::npos) keys.push_back(key);
    }
    return keys;
}

bool FlagID::HasID() const {
    if (type == FlagIDType::X || flagID.empty()) return true;
    FlagMain* main = GetMain();
    return main && main->HasKey(flagID);
}

bool FlagID::MatchType() const {
    if (type == FlagIDType::X || flagID.empty()) return true;
    FlagMain* main = GetMain();
    // An unknown key passes here because HasID already fails it, so one mistake is not reported
    // twice.
    if (!main || !main->HasKey(flagID)) return true;
    FlagValueType wanted = IsBoolType(type) ? FlagValueType::Bool
                           : IsStringType(type) ? FlagValueType::String
                                                : FlagValueType::None;
    return main->MatchParam(flagID, wanted);
}

// Only the required types count as empty; BN, SN and X may go without a key.
bool FlagID::IsEmpty() const { return (type == FlagIDType::BR || type == FlagIDType::SR) && flagID.empty(); }

}  // namespace EG
