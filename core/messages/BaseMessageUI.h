#pragma once
// The message line of a room, on the object of MessageMain: shows the texts that
// gimmicks and the game hand to the store and decides what the line falls back to.
// ShowInitMessage starts it when the room is first shown, Reflesh restarts it when
// the player comes back into the room.
#include <string>

#include "platform/scene/Component.h"

namespace EG {

class EscGameMain;

class BaseMessageUI : public Platform::Component {
public:
    void Init(EscGameMain* root) { egMain = root; }

    virtual void ShowInitMessage() = 0;
    virtual void UpdateMessage(const std::string& textJp, const std::string& textEn) = 0;
    virtual void Reflesh() = 0;

protected:
    EscGameMain* egMain = nullptr;
};

}  // namespace EG
