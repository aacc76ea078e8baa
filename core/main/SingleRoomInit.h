#pragma once
// The scene initialiser of a scene that is one room on its own (development and
// test rooms, without the title and the game scene around them). It plays the
// title's part: makes sure the save slot exists and, with continueSavedGame,
// continues the slot when it holds a saved room, else starts a new game. Then it
// initialises the room and starts its message line.
#include <cstdint>

#include "app/scene/BaseSceneInit.h"

namespace EG {

class EscGameMain;

class SingleRoomInit : public Ember::BaseSceneInit {
public:
    static void Describe(Platform::TypeBuilder<SingleRoomInit>& type);

    // Content fields.
    EscGameMain* egMain = nullptr;
    int32_t saveSlotNo = 1;
    bool continueSavedGame = true;

protected:
    void DoInit() override;
};

}  // namespace EG
