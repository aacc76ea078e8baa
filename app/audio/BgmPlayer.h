#pragma once
// Plays a scene's music: one looping sound under a control id ("BGM" unless content
// says otherwise), through the scene's own audio component.
#include <string>

#include "app/audio/AudioID.h"
#include "app/scene/BaseSceneInitTarget.h"

namespace Ember {

class BgmPlayer : public BaseSceneInitTarget {
public:
    static void Describe(Platform::TypeBuilder<BgmPlayer>& type);

    void PlayBgm();
    void StopBgm() { audioID.Stop(controlID); }

    AudioID audioID;
    std::string controlID = "BGM";
    bool playOnInit = false;  // content: the music starts with the scene

protected:
    void DoInit() override;
};

}  // namespace Ember
