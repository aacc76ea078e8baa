// Content checks of the text tables that content names: every item has both its
// Japanese and its English text (a missing one shows as a placeholder), and a table
// given as a message (any text table field not marked as looked up by id) has the
// id "1" that messages start from.
#include <set>

#include "app/text/ScriptableTextData.h"
#include "platform/content/AssetCache.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/TypeBuilder.h"

namespace Ember {
namespace {

using Platform::FieldKind;
using Platform::FieldUse;
using Platform::LoadContext;

void CheckLanguages(const ScriptableTextData& table, LoadContext& problems, const FieldUse& use) {
    for (const TextDataItem& item : table.items) {
        // An item written without a language keeps the placeholder the player would see.
        const TextDataItem blank;
        const char* missing = item.strJP.empty() || item.strJP == blank.strJP   ? "Japanese"
                              : item.strEN.empty() || item.strEN == blank.strEN ? "English"
                                                                                : nullptr;
        if (!missing) continue;
        const Platform::SourceLocation* at = problems.Where(&item.ID);
        if (!at) at = problems.Where(&item.strJP);
        problems.Add(at ? *at : use.at, "text '" + item.ID + "' of " + use.value + " has no " + missing + " text");
    }
}

void CheckTextTables(const Platform::Scene&, LoadContext& problems) {
    std::set<const ScriptableTextData*> seen;
    for (const FieldUse& use : problems.Uses()) {
        if (use.kind != FieldKind::DataAsset && use.kind != FieldKind::TextTable) continue;
        auto table = Platform::AssetCache::Find<ScriptableTextData>(use.value, Platform::RecordInfo<ScriptableTextData>());
        if (!table || !seen.insert(table.get()).second) continue;
        CheckLanguages(*table, problems, use);
        if (use.kind == FieldKind::DataAsset && !table->HasID("1"))
            problems.Add(use.at, "message table " + use.value + " has no text with ID \"1\" (field " + use.field + ")");
    }
}

const Platform::ContentCheckRule kTextTables(CheckTextTables);

}  // namespace
}  // namespace Ember
