#pragma once
// Per-slot player data that the save-slot screen shows beside each slot: play
// time, cleared and latest. Abstract: the game supplies none, and the screen
// uses 0 seconds, not cleared and not latest where this component is absent.
#include "platform/scene/Component.h"

namespace Ember {

class BaseJsonSavePlayerData : public Platform::Component {
public:
    virtual int GetPlayTime(int slot) = 0;  // whole seconds
    virtual bool GetIsCleared(int slot) = 0;
    virtual bool GetIsLatest(int slot) = 0;
    virtual void SavePlayTime(int slot, int playTime) = 0;
    virtual void SaveIsCleared(int slot, bool isCleared) = 0;
    virtual void SaveIsLatest(int slot) = 0;
    // Forgets everything stored for the slot.
    virtual void DeleteData(int slot) = 0;
};

}  // namespace Ember
