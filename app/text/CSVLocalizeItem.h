#pragma once
// One text of a CSVLocalizeViewer: an id of a CSV table and the Japanese and English
// text objects that show it.
#include <memory>
#include <string>

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

struct TextAsset;

struct CSVLocalizeItem {
    static void Describe(Platform::TypeBuilder<CSVLocalizeItem>& type);

    void ViewJP();
    void ViewEN();
    // Reads both texts anew from the CSV and fills them in.
    void PreviewInInspector();
    void PreviewTexts();

    std::shared_ptr<const TextAsset> csvFile;
    std::string ID;
    Platform::SceneObject* jp = nullptr;
    Platform::SceneObject* en = nullptr;
    std::string strJP;  // the texts last read
    std::string strEN;
};

}  // namespace Ember
