#pragma once
// Base of objects that show the right language: Localize() follows the scene's
// localiser; ViewJP/ViewEN force one language (previews).
#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

class BaseLocalizeObject : public BaseSceneInitTarget {
public:
    virtual void Localize() = 0;
    virtual void ViewJP() = 0;
    virtual void ViewEN() = 0;

protected:
    void DoInit() override {}
    // The scene localiser's answer; the device's when the object has no scene yet.
    bool LangIsJP() const;
};

}  // namespace Ember
