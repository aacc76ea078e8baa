// The scenario command that checks a shown text by its id, so that one script serves
// both languages:
//   expect-text-id <object path> <text table> <id>
// passes when the object's text is the table's text of that id in the language the
// game shows. The table is a content path as the scenes name it: a text table
// (texts/....yaml, by the id written there) or a hint's conversation (hints/....yaml,
// by the page's number, from 1).
#include <memory>
#include <optional>
#include <string>

#include "app/localize/Localizer.h"
#include "app/text/ScriptableTextData.h"
#include "game/hints/ScriptableHintData.h"
#include "platform/content/AssetCache.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/ScenarioRunner.h"
#include "testkit/platform/ScenarioValues.h"

namespace Quince {
namespace {

using Platform::ScenarioLine;
using Platform::ScenarioRunner;

// A table's text of one id in both languages.
struct TableText {
    std::string ja;
    std::string en;
};

template <class R>
std::shared_ptr<const R> LoadTable(const ScenarioLine& line, const std::string& table, std::string& failure) {
    Platform::LoadContext context(line.file);
    auto loaded = Platform::AssetCache::Load<R>(table, Platform::RecordInfo<R>(), context,
                                                Platform::SourceLocation{line.file, line.number, ""});
    if (loaded && !context.HasErrors()) return loaded;
    failure = "the text table " + table + " cannot be read";
    if (!context.Problems().empty()) failure += ": " + context.Problems().front().Text();
    return nullptr;
}

std::optional<TableText> HintPage(const ScenarioLine& line, const std::string& table, const std::string& id,
                                  std::string& failure) {
    auto hint = LoadTable<ScriptableHintData>(line, table, failure);
    if (!hint) return std::nullopt;
    int page = 0;
    if (!Platform::ScenarioValues::Integer(id, 1, hint->GetDataAmount(), page)) {
        failure = "the hint " + table + " has pages 1 to " + std::to_string(hint->GetDataAmount()) + ", not '" +
                  id + "'";
        return std::nullopt;
    }
    const HintDataItem& item = hint->items[static_cast<size_t>(page - 1)];
    return TableText{item.GetTextJP(), item.GetTextEN()};
}

std::optional<TableText> TableRow(const ScenarioLine& line, const std::string& table, const std::string& id,
                                  std::string& failure) {
    auto texts = LoadTable<Ember::ScriptableTextData>(line, table, failure);
    if (!texts) return std::nullopt;
    if (!texts->HasID(id)) {
        failure = "the text table " + table + " has no id '" + id + "'";
        return std::nullopt;
    }
    return TableText{texts->GetTextJP(id), texts->GetTextEN(id)};
}

bool ExpectTextId(ScenarioRunner& runner, const ScenarioLine& line, std::string& failure) {
    if (line.args.size() != 4) {
        failure = "usage: expect-text-id <object path> <text table> <id>";
        return false;
    }
    if (!runner.GetEngine()) {
        failure = "the game is not running (use start first)";
        return false;
    }
    const std::string& table = line.args[2];
    const std::string& id = line.args[3];
    const bool hint = table.rfind("hints/", 0) == 0;
    std::optional<TableText> wanted = hint ? HintPage(line, table, id, failure) : TableRow(line, table, id, failure);
    if (!wanted) return false;
    Platform::SceneObject* object = runner.FindObject(line.args[1], failure);
    if (!object) return false;
    const Platform::Text* shown = object->GetComponent<Platform::Text>();
    if (!shown) {
        failure = "expected a text on " + line.args[1] + ", found none";
        return false;
    }
    const bool ja = Ember::Localizer::DeviceIsJP();
    const std::string& expected = ja ? wanted->ja : wanted->en;
    if (shown->text == expected) return true;
    failure = "expected " + table + " " + (hint ? "page " : "id ") + id + " (" + (ja ? "ja" : "en") + ") \"" +
              expected + "\", found \"" + shown->text + "\"";
    return false;
}

}  // namespace

void RegisterTextScenarioCommands() { Platform::ScenarioRunner::Register("expect-text-id", ExpectTextId); }

}  // namespace Quince
