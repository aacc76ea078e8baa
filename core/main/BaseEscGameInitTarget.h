#pragma once
// Base of every room component that is initialised once with the room's root
// (EscGameMain): by the root's initialisation pass, or earlier by the store that
// owns it (list, detail and hint screens), whichever comes first.
#include "platform/scene/Component.h"

namespace Ember {
class BaseAudio;
class BaseLocalizer;
class SceneToucher;
}  // namespace Ember

namespace EG {

class EscGameMain;
class GameToucher;
class FlagMain;
class ViewMain;
class ItemMain;
class HintMain;
class MessageMain;

class BaseEscGameInitTarget : public Platform::Component {
public:
    // Sets egMain and runs DoInit, the first time only.
    void Init(EscGameMain* root);
    bool IsInitialized() const { return initOnce; }

    // Everything below reaches through egMain; null before Init or when the room lacks it.
    Ember::BaseAudio* GetAudio() const;
    Ember::BaseLocalizer* GetLocalizer() const;
    Ember::SceneToucher* GetSceneToucher() const;
    EscGameMain* GetEGMain() const { return egMain; }
    GameToucher* GetGameToucher() const;
    FlagMain* GetFlagMain() const;
    ViewMain* GetViewMain() const;
    ItemMain* GetItemMain() const;
    MessageMain* GetMessageMain() const;

protected:
    virtual void DoInit() = 0;

    EscGameMain* egMain = nullptr;
    bool initOnce = false;
};

}  // namespace EG
