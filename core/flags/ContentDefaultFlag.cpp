/*
 * Builds a fresh flag table from the scene file's entries on each call, turning each text into a
 * boolean or keeping it as it is.
 */
#include "core/flags/ContentDefaultFlag.h"

#include "platform/log/Log.h"

namespace EG {

Ember::FlagDictionary ContentDefaultFlag::GetDictionary() const {
    Ember::FlagDictionary table;
    for (const ContentFlagEntry& entry : flags) {
        Ember::FlagValue value = entry.kind == FlagValueKind::Bool ? Ember::FlagValue(entry.value == "true")
                                                                   : Ember::FlagValue(entry.value);
        // Add refuses a repeated key, so the first entry stands.
        if (!table.Add(entry.key, std::move(value)))
            Platform::Log::Warning("フラグキー " + entry.key + " が二回あるよ (最初のを使うよ)");
    }
    return table;
}

}  // namespace EG
