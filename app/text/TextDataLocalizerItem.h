#pragma once
// One text of a TextDataLocalizeViewer: an id of a text table and the Japanese and
// English text objects that show it.
#include <memory>
#include <string>

namespace Platform {
class SceneObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

struct ScriptableTextData;

// Without jp or en set, the objects of textJP and textEN are used.
struct TextDataLocalizerItem {
    static void Describe(Platform::TypeBuilder<TextDataLocalizerItem>& type);

    // This language's object shown, the other's hidden, texts filled.
    void ViewJP();
    void ViewEN();
    // Reloads both texts from the table and fills them in.
    void PreviewInInspector();
    // Puts strJP and strEN into the two text objects.
    void PreviewTexts();

    std::shared_ptr<const ScriptableTextData> data;
    std::string ID;
    Platform::Text* textJP = nullptr;
    Platform::Text* textEN = nullptr;
    Platform::SceneObject* jp = nullptr;
    Platform::SceneObject* en = nullptr;
    std::string strJP;  // the texts last taken from the table
    std::string strEN;
};

}  // namespace Ember
