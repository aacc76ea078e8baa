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

template <> struct Platform::FieldCodec<std::shared_ptr<const Ember::TextAsset>> {
    static void Read(const YAML::Node& n, std::shared_ptr<const Ember::TextAsset>& v, LoadContext& c) {
        v = nullptr;
        std::string path;
        if (n.IsNull() || !ReadScalar(n, path, c, "a content path")) return;
        std::string text;
        if (Platform::FileStatus status = Platform::TextFile::Read(ContentRoot::Resolve(path), text); !status) {
            c.Error(n, "field '" + c.currentField + "': text file '" + path + "' cannot be read (" + status.error + ")");
            return;
        }
        v = std::make_shared<const Ember::TextAsset>(Ember::TextAsset{path, std::move(text)});
    }
};

namespace Ember {

void TextDataItem::Describe(Platform::TypeBuilder<TextDataItem>& type) {
    type.Field("ID", &TextDataItem::ID).Field("strJP", &TextDataItem::strJP).Field("strEN", &TextDataItem::strEN);
}

void ScriptableTextData::Describe(Platform::TypeBuilder<ScriptableTextData>& type) {
    type.Field("items", &ScriptableTextData::items);
}

void TextDataLocalizerItem::Describe(Platform::TypeBuilder<TextDataLocalizerItem>& type) {
    type.Field("data", &TextDataLocalizerItem::data, Platform::FieldKind::TextTable, "the text table holding ID")
        .Field("ID", &TextDataLocalizerItem::ID)
        .Field("textJP", &TextDataLocalizerItem::textJP)
        .Field("textEN", &TextDataLocalizerItem::textEN)
        .Field("jp", &TextDataLocalizerItem::jp)
        .Field("en", &TextDataLocalizerItem::en)
        .Field("strJP", &TextDataLocalizerItem::strJP, "the texts last taken from the table")
        .Field("strEN", &TextDataLocalizerItem::strEN);
}

void CSVLocalizeItem::Describe(Platform::TypeBuilder<CSVLocalizeItem>& type) {
    type.Field("csvFile", &CSVLocalizeItem::csvFile)
        .Field("ID", &CSVLocalizeItem::ID)
        .Field("jp", &CSVLocalizeItem::jp)
        .Field("en", &CSVLocalizeItem::en)
        .Field("strJP", &CSVLocalizeItem::strJP, "the texts last read")
        .Field("strEN", &CSVLocalizeItem::strEN);
}

void TextDataLocalizeViewer::Describe(Platform::TypeBuilder<TextDataLocalizeViewer>& type) {
    type.Field("items", &TextDataLocalizeViewer::items);
}

void CSVLocalizeViewer::Describe(Platform::TypeBuilder<CSVLocalizeViewer>& type) {
    type.Field("items", &CSVLocalizeViewer::items);
}

}  // namespace Ember

TWOROOMS_REGISTER_COMPONENT(Ember::TextDataLocalizeViewer, "TextDataLocalizeViewer")
TWOROOMS_REGISTER_COMPONENT(Ember::CSVLocalizeViewer, "CSVLocalizeViewer")
