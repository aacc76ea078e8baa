#include "tools/check/ContentReference.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "platform/content/TypeRegistry.h"
#include "platform/scene/Component.h"

namespace ContentReference {
namespace {

using Platform::FieldInfo;
using Platform::FieldKind;
using Platform::TypeInfo;

constexpr const char* kPreamble = R"(# Content reference

Generated from the registration of the content types: do not edit. Rebuild it with
`cmake --build <build folder> --target content-reference`; the test `content.reference`
fails when this file is not current.

## Scene files

A scene file (`content/scenes/<Name>.yaml`) is `scene: <Name>`, an optional `uses:` list of
template files, optional `templates:` and the `objects:` list. An object is a map:

| key | meaning |
|---|---|
| `name` | the object's name; units take their prefix (`V__` view, `IT__` item, `ID__` detail, `H__` hint, ...) |
| `active` | false: built switched off |
| `pos`, `rot`, `scale` | local position `[x, y]`, rotation in degrees (or `[x, y, z]`), scale |
| `rect` | `{ pos: [x, y], size: [w, h], pivot: [x, y] }` for interface objects |
| `components` | list of `Type` or `Type: { field: value, ... }`; every component also takes `enabled` |
| `children` | list of objects |
| `template`, `with` | build the object from a template, with parameter values |

A template is `Name: { params: { p: default, ... }, object: {...} }` (or `objects: [...]`, spliced into
the list that uses it); `${p}` in its text is replaced by the parameter's value. A parameter that
its text never names is a warning; a `${x}` with no parameter `x` is an error.

References name objects by path: `/A/B` from the scene roots, `./x` and `../x` relative, otherwise
below the holding object, then below each of its parents, then from the roots. `path#Type` names the
component of that type on the object. A record field also takes a plain value when the record has a
shorthand field (marked *shorthand* below): `obtainFlag: GetKey1` is `obtainFlag: { flagID: GetKey1 }`.

Kinds in the type column say what the content checker looks up: a *flag key* must be in the room's
default table with the type the reference reads, an *item/view/hint/detail id* must name a unit of
the room, paths must name files, a message table (a data file of texts not marked as a text table)
must have the ID "1", and every text needs both languages.
)";

std::string Cell(std::string text) {
    for (size_t i = text.find('|'); i != std::string::npos; i = text.find('|', i + 2)) text.replace(i, 1, "\\|");
    return text;
}

std::string TypeColumn(const FieldInfo& field) {
    std::string type = field.typeName;
    const bool kindSaysMore = field.kind != FieldKind::Value && field.kind != FieldKind::Reference &&
                              field.kind != FieldKind::DataAsset && field.kind != FieldKind::Sound;
    if (kindSaysMore) type += " (" + std::string(Platform::FieldKindName(field.kind)) + ")";
    return type;
}

void Table(std::ostringstream& out, const TypeInfo& type, const void* defaults) {
    if (type.fields.empty()) {
        out << "No fields.\n\n";
        return;
    }
    out << "| field | type | default | meaning |\n|---|---|---|---|\n";
    for (const FieldInfo& field : type.fields) {
        std::string name = "`" + field.name + "`" + (field.name == type.shorthandField ? " *shorthand*" : "");
        std::string shown = defaults && field.show ? field.show(defaults) : "";
        out << "| " << name << " | " << Cell(TypeColumn(field)) << " | " << Cell(shown.empty() ? "" : "`" + shown + "`")
            << " | " << Cell(field.doc) << " |\n";
    }
    out << "\n";
}

// The described records that the fields of `type` hold, and theirs in turn.
void CollectRecords(const TypeInfo& type, std::map<std::string, const TypeInfo*>& records);

void CollectRecord(const TypeInfo* record, std::map<std::string, const TypeInfo*>& records) {
    if (!record || records.count(record->name)) return;
    records.emplace(record->name, record);
    CollectRecords(*record, records);
}

void CollectRecords(const TypeInfo& type, std::map<std::string, const TypeInfo*>& records) {
    for (const FieldInfo& field : type.fields) CollectRecord(field.record, records);
}

}  // namespace

std::string Generate() {
    std::ostringstream out;
    out << kPreamble << "\n## Components\n\n";
    std::map<std::string, const TypeInfo*> records;
    for (const TypeInfo* type : Platform::TypeRegistry::Instance().All()) {
        if (!type->isComponent || !type->create) continue;
        std::unique_ptr<Platform::Component> made = type->create();
        out << "### " << type->name << "\n\n";
        if (!type->doc.empty()) out << type->doc << "\n\n";
        Table(out, *type, type->cast(made.get()));
        CollectRecords(*type, records);
    }
    // Records by the name an author reads, as the type column writes them.
    std::map<std::string, const TypeInfo*> byName;
    for (const auto& [key, record] : records) byName.emplace(record->readableName, record);
    out << "## Records\n\nValues that fields hold, written as a map of their fields.\n\n";
    for (const auto& [name, record] : byName) {
        std::shared_ptr<void> made = record->makeRecord ? record->makeRecord() : nullptr;
        out << "### " << name << "\n\n";
        if (!record->doc.empty()) out << record->doc << "\n\n";
        Table(out, *record, made.get());
    }
    return out.str();
}

}  // namespace ContentReference
