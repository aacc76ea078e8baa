#pragma once
// The room's flag store: the whole progress of the room as a dictionary of flag
// keys to boolean or text values. EscGameMain::Init initialises it first of the
// stores; gimmicks, groups, hints and messages read and write through FlagID.
// Every write saves the slot's FlagData.json at once and then calls the one
// after-write listener, through which the game hands the flags to the other room.
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "app/Action.h"
#include "app/save/FlagData.h"
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class EscGameMain;
class BaseDefaultFlag;

// A value type that content checks ask about; None means "no type given".
enum class FlagValueType { None, Bool, String };

class FlagMain : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<FlagMain>& type);

    // Loads the slot's flags (continued game) or takes a fresh default table and
    // saves it (new game). A continued game whose record does not read takes the
    // twin's (see SetTwin) and writes it back, with one log line; without a readable
    // twin it starts as a new one, with one log line.
    void Init(EscGameMain* root);

    // The two-room game keeps the same dictionary in two slots. `slot` is the other
    // one (0: none). `loaded` is the dictionary the other room has already loaded,
    // when it initialised first: a continued game then starts from that very object,
    // unless this slot's record is the newer of the two (a run that ended between the
    // two saves of one write), which the caller then hands to the other room.
    void SetTwin(int32_t slot, std::shared_ptr<Ember::FlagDictionary> loaded);

    // A missing key is added with false (or the empty text) and logged; it is not
    // saved until the next write. A key holding the other type reads as the
    // default, logged once per key.
    bool Read(std::string_view key);
    template <class T> T Read(std::string_view key);

    // Set, save, notify (also when the value is unchanged).
    void Write(std::string_view key, bool value);
    void Write(std::string_view key, std::string value);
    void Write(std::string_view key, const char* value) { Write(key, std::string(value)); }

    // Replace the live flags by a fresh table, or adopt that very dictionary object;
    // both save, neither notifies (so a hand-over between rooms does not echo).
    void RewriteFlags(const BaseDefaultFlag& rewriteFlags);
    void RewriteFlags(std::shared_ptr<Ember::FlagDictionary> flags);

    // The live dictionary object itself.
    std::shared_ptr<Ember::FlagDictionary> GetFlags() const { return flags; }
    void SetPostWriteFlagAction(Ember::Action action) { PostWriteFlagAction = std::move(action); }

    // The default table: the BaseDefaultFlag on this object unless one is set here.
    void SetDefaultFlag(const BaseDefaultFlag* table) { defaultFlag_ = table; }
    const BaseDefaultFlag* GetDefaultFlag() const;

    // Content checks against the default table (rebuilt at each call; not for play).
    bool HasKey(std::string_view key) const;
    bool MatchParam(std::string_view key, FlagValueType type) const;
    static bool ValidParam(FlagValueType type) { return type == FlagValueType::Bool || type == FlagValueType::String; }
    bool ValidateKey(std::string_view key, FlagValueType type, bool errorMsg, const Platform::SceneObject* refObj) const;
    Ember::FlagDictionary GetDefaultData() const;
    bool ReadInEditor(std::string_view key) const;
    template <class T> T ReadInEditor(std::string_view key) const;

    const Ember::FlagData* GetFlagData() const { return flagData.get(); }
    EscGameMain* GetEGMain() const { return egMain; }

private:
    void Save();
    // The continued game's dictionary: this slot's record, the twin's, or none.
    std::unique_ptr<Ember::FlagData> LoadWithTwin(int32_t slot);
    template <class T> void Set(std::string_view key, T value);
    void ReportWrongType(std::string_view key, bool wantedBool);

    std::shared_ptr<Ember::FlagDictionary> flags = std::make_shared<Ember::FlagDictionary>();
    std::unique_ptr<Ember::FlagData> flagData;
    EscGameMain* egMain = nullptr;
    Ember::Action PostWriteFlagAction;
    const BaseDefaultFlag* defaultFlag_ = nullptr;
    int32_t twinSlot_ = 0;
    std::shared_ptr<Ember::FlagDictionary> twinFlags_;
    std::set<std::string, std::less<>> wrongTypeReported_;
};

extern template bool FlagMain::Read<bool>(std::string_view);
extern template std::string FlagMain::Read<std::string>(std::string_view);
extern template bool FlagMain::ReadInEditor<bool>(std::string_view) const;
extern template std::string FlagMain::ReadInEditor<std::string>(std::string_view) const;

}  // namespace EG
