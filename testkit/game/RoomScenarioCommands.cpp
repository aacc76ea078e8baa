// The scenario commands that look into a room: expect-flag, expect-item,
// expect-view, and expect-saved (which reads the slot's record files from disk).
// Room n is the EscGameMain of scene "Room<n>Scene"; for room 1 without such a
// scene (a room scene on its own), the first EscGameMain of the loaded scenes.
#include <cstdint>
#include <string>
#include <variant>

#include "app/save/FlagData.h"
#include "app/save/ItemData.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/ViewData.h"
#include "core/flags/FlagMain.h"
#include "core/items/ItemMain.h"
#include "core/main/EscGameMain.h"
#include "core/views/ViewMain.h"
#include "platform/files/DataStore.h"
#include "platform/files/JournalFileSystem.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioArgs.h"
#include "testkit/platform/ScenarioRunner.h"

namespace Quince {
namespace {

using EG::EscGameMain;
using EG::FlagMain;
using EG::ItemMain;
using EG::ViewMain;
using Platform::ScenarioLine;
using Platform::ScenarioRunner;

// Finds the EscGameMain a command checks, or returns nullptr with failure filled in. The room is
// tested before it goes into the scene name, so only "Room1Scene" and "Room2Scene" are ever looked
// up.
EscGameMain* FindRoom(ScenarioRunner& runner, const std::string& room, std::string& failure) {
    Platform::Engine* engine = runner.GetEngine();
    if (!engine) {
        failure = "the game is not running (use start first)";
        return nullptr;
    }
    if (room != "1" && room != "2") {
        failure = "the room is 1 or 2, not " + room;
        return nullptr;
    }
    Platform::SceneManager& scenes = engine->Scenes();
    if (Platform::Scene* scene = scenes.FindScene("Room" + room + "Scene")) {
        auto mains = scene->FindComponents<EscGameMain>(true);
        if (!mains.empty()) return mains.front();
    } else if (room == "1") {
        // Only room 1 gets here, and only when no Room1Scene is loaded. A loaded Room1Scene
        // without an EscGameMain goes straight to the failure below, so another scene's main is
        // not taken for it.
        for (Platform::Scene* loaded : scenes.Scenes()) {
            auto mains = loaded->FindComponents<EscGameMain>(true);
            if (!mains.empty()) return mains.front();
        }
    }
    failure = "expected room " + room + " to be loaded, found no EscGameMain for it";
    return nullptr;
}

// Whether the argument was written in quotes (then it is a text, even "true").
bool WasQuoted(const ScenarioLine& line, const std::string& arg) {
    // The search runs on the raw line because the parsed arguments are compared without their
    // quotes: for expect-flag k "true" the argument equals true, and only the line still shows how
    // it was written.
    return line.text.find('"' + arg + '"') != std::string::npos;
}

// Texts are quoted and bools are not, so a failure message tells the bool true from the text
// "true".
std::string Describe(const Ember::FlagValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    return '"' + std::get<std::string>(value) + '"';
}

// The stored type decides how the argument is read. A stored bool true matches true but not
// "true"; a stored text "true" matches both spellings, since a text is compared without regard to
// quotes.
bool FlagMatches(const ScenarioLine& line, const std::string& expected, const Ember::FlagValue& value) {
    if (const bool* b = std::get_if<bool>(&value))
        return !WasQuoted(line, expected) && expected == (*b ? "true" : "false");
    return std::get<std::string>(value) == expected;
}

// Shared by the live check and the saved one; where is added to the message and is empty for the
// live game. Null flags count as a missing key, and a missing key fails even when false is
// expected: a flag never set is not a flag set to false.
bool CheckFlag(const ScenarioLine& line, const Ember::FlagDictionary* flags, const std::string& key,
               const std::string& expected, const std::string& where, std::string& failure) {
    const Ember::FlagValue* value = flags ? flags->Find(key) : nullptr;
    if (value && FlagMatches(line, expected, *value)) return true;
    failure = "expected flag " + key + " = " + expected + where + ", found " + (value ? Describe(*value) : "no such flag");
    return false;
}

// Flags are read from room 1 alone, so the command takes no room. The size is 3 because args[0] is
// the command's own name.
bool ExpectFlag(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 3) {
        failure = "usage: expect-flag <key> <true|false|\"text\">";
        return false;
    }
    EscGameMain* room = FindRoom(runner, "1", failure);
    if (!room) return false;
    FlagMain* flags = room->GetFlagMain();
    // The raw pointer from GetFlags() is used within this one expression, so whatever holder the
    // call returns outlives CheckFlag. Don't move get() to a line of its own without keeping the
    // holder too.
    return CheckFlag(line, flags ? flags->GetFlags().get() : nullptr, line.args[1], line.args[2], "", failure);
}

bool ExpectItem(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    int amount = 0;
    Platform::ScenarioArgs args(line, failure);
    // Expect must come first: it makes sure of the arguments that Integer and the code below read
    // by index. Both report through failure, which args was given.
    if (!args.Expect(3, "expect-item <room 1|2> <item id> <amount>") ||
        !args.Integer(3, INT32_MIN, INT32_MAX, amount, "an amount"))
        return false;
    EscGameMain* room = FindRoom(runner, line.args[1], failure);
    if (!room) return false;
    ItemMain* items = room->GetItemMain();
    // A room without an ItemMain counts as holding 0, so an expected amount of 0 passes there.
    const int found = items ? items->GetItemAmount(line.args[2]) : 0;
    if (found == amount) return true;
    failure = "expected " + std::to_string(amount) + " of " + line.args[2] + " in room " + line.args[1] + ", found " +
              std::to_string(found);
    return false;
}

// Compares item1 of the view ids with the argument, exactly and with case. Without a ViewMain the
// words "no view store" stand in for the id and so end up in the failure message.
bool ExpectView(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 3) {
        failure = "usage: expect-view <room 1|2> <view id>";
        return false;
    }
    EscGameMain* room = FindRoom(runner, line.args[1], failure);
    if (!room) return false;
    ViewMain* views = room->GetViewMain();
    const std::string found = views ? views->GetViewIDs().item1 : std::string("no view store");
    if (found == line.args[2]) return true;
    failure = "expected view " + line.args[2] + " in room " + line.args[1] + ", found " + found;
    return false;
}

// What is on the disk, not changes kept in memory after a failed save.
struct DiskOnly {
    // The switch lasts as long as this object, so every early return of the caller turns it off
    // again. The destructor sets false rather than the earlier state, so two of these must not
    // overlap on one journal.
    explicit DiskOnly(Platform::JournalFileSystem& journal) : journal_(journal) { journal_.ShowDiskOnly(true); }
    ~DiskOnly() { journal_.ShowDiskOnly(false); }
    Platform::JournalFileSystem& journal_;
};

// Works on the session's files and never asks for the engine, so it can also run while the game is
// not started.
bool ExpectSaved(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    Platform::DataStore& store = runner.GetSession().Files();
    // Must stand before the Load calls and live to the end of the function; otherwise the records
    // could come from memory and a failed save would look like a good one.
    const DiskOnly diskOnly(store.Journal());
    Ember::JsonSaveModel saves(store);
    int slot = 0;
    const size_t n = line.args.size();
    Platform::ScenarioArgs args(line, failure);
    // n counts the command name: expect-saved 1 view v has 4 arguments, expect-saved 1 flag k true
    // has 5. Testing n >= 4 first keeps args[2] in range, and later code indexes args on the
    // strength of this check.
    const bool shapeOk = n >= 4 && ((line.args[2] == "view" && n == 4) ||
                                    ((line.args[2] == "flag" || line.args[2] == "item") && n == 5));
    if (!shapeOk) {
        failure = "usage: expect-saved <slot> flag <key> <value> | item <item id> <amount> | view <view id>";
        return false;
    }
    if (!args.Integer(1, INT32_MIN, INT32_MAX, slot, "a slot")) return false;
    const std::string where = " in slot " + line.args[1] + "'s record";
    const std::string& kind = line.args[2];
    if (kind == "flag") {
        auto record = saves.Load<Ember::FlagData>(slot);
        if (!record) {
            failure = "expected a readable FlagData.json" + where + ", found none";
            return false;
        }
        // A record without a dictionary passes null here and is reported as "no such flag", unlike
        // an unreadable record, which fails above with its own message.
        return CheckFlag(line, record->data.get(), line.args[3], line.args[4], where, failure);
    }
    if (kind == "item") {
        int amount = 0;
        if (!args.Integer(4, INT32_MIN, INT32_MAX, amount, "an amount")) return false;
        auto record = saves.Load<Ember::ItemData>(slot);
        if (!record) {
            failure = "expected a readable ItemData.json" + where + ", found none";
            return false;
        }
        // An item the record does not list counts as 0, as in expect-item. A missing record still
        // fails, even when 0 is expected, because nothing was saved to prove it.
        const int32_t* held = record->data ? record->data->Find(line.args[3]) : nullptr;
        const int found = held ? *held : 0;
        if (found == amount) return true;
        failure = "expected " + std::to_string(amount) + " of " + line.args[3] + where + ", found " + std::to_string(found);
        return false;
    }
    // The shape check leaves only "view" at this point; a new kind needs its own branch above.
    auto record = saves.Load<Ember::ViewData>(slot);
    if (!record) {
        failure = "expected a readable ViewData.json" + where + ", found none";
        return false;
    }
    if (record->data.item1 == line.args[3]) return true;
    failure = "expected view " + line.args[3] + where + ", found " + record->data.item1;
    return false;
}

}  // namespace

// The handlers are local to this file, so scripts reach them only by the names registered here.
void RegisterRoomScenarioCommands() {
    Platform::ScenarioRunner::Register("expect-flag", ExpectFlag);
    Platform::ScenarioRunner::Register("expect-item", ExpectItem);
    Platform::ScenarioRunner::Register("expect-view", ExpectView);
    Platform::ScenarioRunner::Register("expect-saved", ExpectSaved);
}

}  // namespace Quince
