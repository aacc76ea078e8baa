#pragma once
// Answers the language question for a scene (Japanese or not) and localises every
// localise object under the scene initialiser's object.
#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

class BaseLocalizer : public BaseSceneInitTarget {
public:
    virtual bool LangIsJP() const = 0;
    // Localize() on every BaseLocalizeObject under the scene initialiser's object,
    // inactive ones included, in hierarchy order.
    void LocalizeAll();

protected:
    void DoInit() override {}
};

}  // namespace Ember
