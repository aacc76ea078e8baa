/*
 * Keeps a room's live flags in memory and in step with a saved record. Init chooses the starting
 * dictionary from the slot's record, the other room's flags or the default table; after that,
 * reads and writes go to that dictionary, and a write saves before it runs the listener. The live
 * flags and the record point at one shared dictionary, which another room may hold too. The key
 * checks and editor reads ignore the live flags and ask a newly built default table.
 */
#include "core/flags/FlagMain.h"

#include <type_traits>

#include "app/save/JsonSaveModel.h"
#include "core/flags/BaseDefaultFlag.h"
#include "core/main/GameDefaults.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace EG {

using Ember::FlagDictionary;
using Platform::Log;

namespace {
// Equal counts plus a match for each key of one side prove equality, so the second dictionary need
// not be walked; entry order plays no part.
bool SameFlags(const FlagDictionary& a, const FlagDictionary& b) {
    if (a.Count() != b.Count()) return false;
    for (const auto& [key, value] : a) {
        const Ember::FlagValue* other = b.Find(key);
        if (!other || !(*other == value)) return false;
    }
    return true;
}
}  // namespace

const BaseDefaultFlag* FlagMain::GetDefaultFlag() const {
    return defaultFlag_ ? defaultFlag_ : GetComponent<BaseDefaultFlag>();
}

FlagDictionary FlagMain::GetDefaultData() const {
    if (const BaseDefaultFlag* table = GetDefaultFlag()) return table->GetDictionary();
    Log::Error("FlagMain > デフォルトフラグ (BaseDefaultFlag) がないよ");
    return {};
}

// Call it before Init, which uses the handed-over flags and then lets go of them. Slot 0 stands
// for no twin.
void FlagMain::SetTwin(int32_t slot, std::shared_ptr<FlagDictionary> loaded) {
    twinSlot_ = slot;
    twinFlags_ = std::move(loaded);
}

void FlagMain::Init(EscGameMain* root) {
    egMain = root;
    const int32_t slot = GameDefaults::SaveSlotNo();
    // This empty record must exist first, because LoadWithTwin loads through it.
    flagData = std::make_unique<Ember::FlagData>(slot);
    bool loaded = false;
    if (GameDefaults::IsContinue()) {
        if (std::unique_ptr<Ember::FlagData> record = LoadWithTwin(slot)) {
            flagData = std::move(record);
            flagData->saveSlotNo = slot;
            loaded = true;
        } else {
            Log::Warning("FlagMain > スロット" + std::to_string(slot) + "のFlagDataが読めないので新しいゲームで始めるよ");
        }
    }
    if (!loaded) {
        flagData->data = std::make_shared<FlagDictionary>(GetDefaultData());
        // A new game is saved at once, so the slot has a record before the first write.
        flagData->Save(Platform::Engine::Get()->Files());
    }
    flags = flagData->data;
    twinFlags_.reset();
}

// With the twin's flags in memory, versions decide: own 8 against 7 keeps own, own 5 against 7
// takes the twin's. Without them, the twin's slot is read only when this slot gave no record. Null
// means a new game.
std::unique_ptr<Ember::FlagData> FlagMain::LoadWithTwin(int32_t slot) {
    Platform::DataStore& store = Platform::Engine::Get()->Files();
    std::unique_ptr<Ember::FlagData> own = flagData->Load(store);
    const std::string twinName = "スロット" + std::to_string(twinSlot_);
    if (twinFlags_) {
        // Both slots take every write, so the one with the higher dictionary version
        // is the newer; on a tie the other room's, already shared, is kept.
        if (own && own->data && own->data->Version() > twinFlags_->Version()) return own;
        const bool differs = !own || !own->data || !SameFlags(*own->data, *twinFlags_);
        auto record = std::make_unique<Ember::FlagData>(slot);
        // The pointer is shared, not copied, so both rooms go on with one dictionary.
        record->data = twinFlags_;
        if (differs) {
            Log::Warning("FlagMain > スロット" + std::to_string(slot) + "のFlagDataを" + twinName +
                         "の新しいフラグに合わせたよ");
            record->Save(store);
        }
        return record;
    }
    Ember::JsonSaveModel saves(store);
    if (own || twinSlot_ == 0 || !saves.HasData<Ember::FlagData>(twinSlot_)) return own;
    std::unique_ptr<Ember::FlagData> twin = saves.Load<Ember::FlagData>(twinSlot_);
    if (!twin) return nullptr;
    // Renumbered before the save, so the restored record belongs to this slot and not the twin's.
    twin->saveSlotNo = slot;
    Log::Warning("FlagMain > スロット" + std::to_string(slot) + "のFlagDataを" + twinName + "から戻したよ");
    twin->Save(store);
    return twin;
}

void FlagMain::ReportWrongType(std::string_view key, bool wantedBool) {
    // One report per key for the life of the store, as insert fails on a repeat.
    if (!wrongTypeReported_.insert(std::string(key)).second) return;
    Log::Error("フラグキー " + std::string(key) + " の型が合わないよ (" + (wantedBool ? "bool" : "string") +
               "で読んだよ)");
}

template <class T> T FlagMain::Read(std::string_view key) {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::string>);
    const std::string name(key);
    if (const Ember::FlagValue* value = flags->Find(name)) {
        if (const T* typed = std::get_if<T>(value)) return *typed;
        ReportWrongType(key, std::is_same_v<T, bool>);
        return T{};
    }
    // The missing key is added in memory without a save or the listener, and reaches the record
    // with the next Save. It takes the type of this first read: read as bool and later as text, it
    // reports a wrong type and gives an empty string.
    flags->Add(name, T{});
    if constexpr (std::is_same_v<T, bool>)
        Log::Info("フラグ :" + name + " はないので追加してfalseを返したよ");
    else
        Log::Info("フラグ :" + name + " はないので追加して\"\"を返したよ");
    return T{};
}

// The template body lives in this file, so other files can link only these two instances.
template bool FlagMain::Read<bool>(std::string_view);
template std::string FlagMain::Read<std::string>(std::string_view);

bool FlagMain::Read(std::string_view key) { return Read<bool>(key); }

template <class T> void FlagMain::Set(std::string_view key, T value) {
    flags->Set(std::string(key), Ember::FlagValue(std::move(value)));
    // Saved before the listener runs, so the listener finds this slot's record already up to date.
    Save();
    Ember::Run(PostWriteFlagAction);
}

void FlagMain::Write(std::string_view key, bool value) { Set(key, value); }
void FlagMain::Write(std::string_view key, std::string value) { Set(key, std::move(value)); }

void FlagMain::RewriteFlags(const BaseDefaultFlag& rewriteFlags) {
    RewriteFlags(std::make_shared<FlagDictionary>(rewriteFlags.GetDictionary()));
}

// The listener is not run here, so a room that adopts flags from another room's listener does not
// set off its own. A null pointer is refused before the live flags are touched.
void FlagMain::RewriteFlags(std::shared_ptr<FlagDictionary> adopted) {
    if (!adopted) {
        Log::Error("FlagMain > RewriteFlags に空の辞書が渡されたよ");
        return;
    }
    flags = std::move(adopted);
    Save();
}

void FlagMain::Save() {
    // Before Init there is no record: the change stays in memory.
    if (!flagData) return;
    // Pointed at the live flags again, because RewriteFlags may have swapped the dictionary.
    flagData->data = flags;
    flagData->Save(Platform::Engine::Get()->Files());
}

bool FlagMain::HasKey(std::string_view key) const { return GetDefaultData().ContainsKey(std::string(key)); }

bool FlagMain::MatchParam(std::string_view key, FlagValueType type) const {
    FlagDictionary table = GetDefaultData();
    const Ember::FlagValue* value = table.Find(std::string(key));
    if (!value) return false;
    if (type == FlagValueType::Bool) return std::holds_alternative<bool>(*value);
    if (type == FlagValueType::String) return std::holds_alternative<std::string>(*value);
    return false;
}

// A key that Read added at run time still fails here, since only the default table counts.
bool FlagMain::ValidateKey(std::string_view key, FlagValueType type, bool errorMsg,
                           const Platform::SceneObject* refObj) const {
    const std::string where = refObj ? " [" + refObj->Path() + "]" : std::string{};
    const std::string name(key);
    if (!HasKey(key)) {
        if (errorMsg) Log::Error("フラグキー " + name + " がないよ" + where);
        return false;
    }
    // None asks only whether the key exists; it must leave here, as MatchParam returns false for
    // it.
    if (type == FlagValueType::None) return true;
    if (!MatchParam(key, type)) {
        if (errorMsg) Log::Error("フラグキー " + name + " の型が合わないよ" + where);
        return false;
    }
    if (!ValidParam(type)) {
        if (errorMsg) Log::Error("フラグキー " + name + " の型に使えるのはboolとstringだけだよ" + where);
        return false;
    }
    return true;
}

// Unlike Read, a missing key or wrong type gives false or an empty string with no report and no
// new entry.
template <class T> T FlagMain::ReadInEditor(std::string_view key) const {
    FlagDictionary table = GetDefaultData();
    if (const Ember::FlagValue* value = table.Find(std::string(key)))
        if (const T* typed = std::get_if<T>(value)) return *typed;
    return T{};
}

template bool FlagMain::ReadInEditor<bool>(std::string_view) const;
template std::string FlagMain::ReadInEditor<std::string>(std::string_view) const;

bool FlagMain::ReadInEditor(std::string_view key) const { return ReadInEditor<bool>(key); }

}  // namespace EG
