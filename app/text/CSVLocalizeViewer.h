#pragma once
// Puts texts of CSV tables into scene texts when the scene is localised, like
// TextDataLocalizeViewer but reading comma-separated text assets.
#include <vector>

#include "app/localize/BaseLocalizeObject.h"
#include "app/text/CSVLocalizeItem.h"

namespace Ember {

class CSVLocalizeViewer : public BaseLocalizeObject {
public:
    static void Describe(Platform::TypeBuilder<CSVLocalizeViewer>& type);

    void Localize() override;
    void ViewJP() override;
    void ViewEN() override;

    std::vector<CSVLocalizeItem> items;
};

}  // namespace Ember
