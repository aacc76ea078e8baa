// Content registration of the text tables and the localisers that read them. A text
// asset field names a plain text file by content path, read whole at load.
#include "app/text/CSVLocalizeViewer.h"
#include "app/text/ScriptableTextData.h"
#include "app/text/TextAsset.h"
#include "app/text/TextDataLocalizeViewer.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/TypeBuilder.h"
#include "platform/files/TextFile.h"
#include "platform/ui/Text.h"

// Lets a field of this pointer type be written as a path and arrive as loaded text. It stands
// ahead of CSVLocalizeItem::Describe, which registers such a field, because a specialization must
// be declared before any use that would instantiate the general template.
template <> struct Platform::FieldCodec<std::shared_ptr<const Ember::TextAsset>> {
    static void Read(const ContentNode& n, std::shared_ptr<const Ember::TextAsset>& v, LoadContext& c) {
        // Cleared first, so that each early return below leaves the field null and never holding
        // an earlier file.
        v = nullptr;
        std::string path;
        // A null node is a valid way to say there is no file and reports nothing here.
        if (n.IsNull() || !ReadScalar(n, path, c, "a content path")) return;
        std::string text;
        if (Platform::FileStatus status = Platform::TextFile::Read(ContentRoot::Resolve(path), text); !status) {
            // Names both the field and the path as written in the content, so the entry at fault
            // can be found. The load is told of the error, and this function returns normally.
            c.Error(n, "field '" + c.currentField + "': text file '" + path + "' cannot be read (" + status.error + ")");
            return;
        }
        // Keeps the path as written, not the resolved one. Each read makes its own asset, so two
        // items naming the same file hold two copies of its text.
        v = std::make_shared<const Ember::TextAsset>(Ember::TextAsset{path, std::move(text)});
    }
};

namespace Ember {

// A row that leaves out a language shows the placeholder from the struct, "<JP>" or "<EN>", as
// long as the loader leaves unnamed fields alone.
void TextDataItem::Describe(Platform::TypeBuilder<TextDataItem>& type) {
    type.About("One row of a text table: an id with its Japanese and English text.")
        .Field("ID", &TextDataItem::ID, "the text's id; a message table starts at \"1\"").Field("strJP", &TextDataItem::strJP, "the text in Japanese").Field("strEN", &TextDataItem::strEN, "the text in English");
}

// Only the rows are registered; the flag that limits index warnings to one is run-time state and
// stays out of the content.
void ScriptableTextData::Describe(Platform::TypeBuilder<ScriptableTextData>& type) {
    type.About("A table of texts in both languages (a data file); a message table has the ids \"1\", \"2\", ...")
        .Field("items", &ScriptableTextData::items, "the texts");
}

void TextDataLocalizerItem::Describe(Platform::TypeBuilder<TextDataLocalizerItem>& type) {
    // data is marked as a TextTable explicitly, while the CSV item's csvFile relies on its pointer
    // type and the codec above.
    type.About("One text of a TextDataLocalizeViewer: an id of the table and the text objects that show it.")
        .Field("data", &TextDataLocalizerItem::data, Platform::FieldKind::TextTable, "the text table holding ID")
        .Field("ID", &TextDataLocalizerItem::ID, "the id of the text in the table")
        .Field("textJP", &TextDataLocalizerItem::textJP, "the text element that shows the Japanese text")
        .Field("textEN", &TextDataLocalizerItem::textEN, "the text element that shows the English text")
        .Field("jp", &TextDataLocalizerItem::jp, "shown in Japanese, hidden otherwise")
        .Field("en", &TextDataLocalizerItem::en, "shown in English, hidden otherwise")
        .Field("strJP", &TextDataLocalizerItem::strJP, "the texts last taken from the table")
        .Field("strEN", &TextDataLocalizerItem::strEN, "the English text, filled from the table");
}

// Has no textJP or textEN, unlike the table item: jp and en are the only way to name the text
// objects here.
void CSVLocalizeItem::Describe(Platform::TypeBuilder<CSVLocalizeItem>& type) {
    type.About("One text of a CSVLocalizeViewer: an id of a CSV table and the objects that show it.")
        .Field("csvFile", &CSVLocalizeItem::csvFile, "the table of texts")
        .Field("ID", &CSVLocalizeItem::ID, "the id of the text in the table")
        .Field("jp", &CSVLocalizeItem::jp, "shown in Japanese, hidden otherwise")
        .Field("en", &CSVLocalizeItem::en, "shown in English, hidden otherwise")
        .Field("strJP", &CSVLocalizeItem::strJP, "the texts last read")
        .Field("strEN", &CSVLocalizeItem::strEN, "the English text, filled from the table");
}

// The fields of each element come from TextDataLocalizerItem::Describe, so a new item field is
// added there and not here.
void TextDataLocalizeViewer::Describe(Platform::TypeBuilder<TextDataLocalizeViewer>& type) {
    type.About("Puts texts of text tables into scene texts in the device language when the scene is localised.")
        .Field("items", &TextDataLocalizeViewer::items, "the texts shown from the table");
}

// Same field name as the table viewer but another element type: its items take a csvFile path
// where the other's take a data table.
void CSVLocalizeViewer::Describe(Platform::TypeBuilder<CSVLocalizeViewer>& type) {
    type.About("Puts texts of CSV tables into scene texts in the device language when the scene is localised.")
        .Field("items", &CSVLocalizeViewer::items, "the texts shown from the table");
}

}  // namespace Ember
