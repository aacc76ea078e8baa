#pragma once
// Puts texts of text tables into scene texts when the scene is localised: for each
// item, the text object of the scene's language is shown and filled, the other hidden.
#include <vector>

#include "app/localize/BaseLocalizeObject.h"
#include "app/text/TextDataLocalizerItem.h"

namespace Ember {

class TextDataLocalizeViewer : public BaseLocalizeObject {
public:
    static void Describe(Platform::TypeBuilder<TextDataLocalizeViewer>& type);

    void Localize() override;
    void ViewJP() override;
    void ViewEN() override;

    std::vector<TextDataLocalizerItem> items;
};

}  // namespace Ember
