#pragma once
// Shows the progress of a scene load (0..1).
#include "platform/scene/Component.h"

namespace Ember {

class BaseSceneLoaderUI : public Platform::Component {
public:
    virtual void UpdateProgress(float per) = 0;
};

}  // namespace Ember
