#pragma once
// Pairs of language objects: in each pair the Japanese or the English one is shown.
#include <vector>

#include "app/localize/BaseLocalizeObject.h"

namespace Platform {
class SceneObject;
}

namespace Ember {

struct ObjectLocalizerItem {
    static void Describe(Platform::TypeBuilder<ObjectLocalizerItem>& type);

    Platform::SceneObject* obj_jp = nullptr;
    Platform::SceneObject* obj_en = nullptr;

    void ViewJP() const;  // obj_jp on, obj_en off (each only when set)
    void ViewEN() const;
};

class ObjectLocalizer : public BaseLocalizeObject {
public:
    static void Describe(Platform::TypeBuilder<ObjectLocalizer>& type);

    void Localize() override;
    void ViewJP() override;
    void ViewEN() override;

    std::vector<ObjectLocalizerItem> items;
};

}  // namespace Ember
