#pragma once
// Starts the ad network with the app's ad ids when its scene starts: the title
// scene's part, for scenes that run without the title (test rooms). Content only.
#include <memory>

#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

struct AdNetConfig;

class AdNetStarter : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<AdNetStarter>& type);

    std::shared_ptr<const AdNetConfig> config;

protected:
    void DoInit() override;
};

}  // namespace Ember
