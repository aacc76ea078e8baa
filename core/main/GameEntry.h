#pragma once
// The game entry defaults: the continue flag and the save slot that the title's
// choice carries into the rooms. Set by the title's entry logic, a room root in
// debug mode and the second room; read by the room roots and their stores.
// Process-wide; never reset between scenes.
#include <cstdint>

namespace EG {

class GameEntry {
public:
    static void SetGameDefaults(bool isContinue, int32_t saveNo);
    // True when the rooms load their records, false when they start from their defaults.
    static bool GetIsContinue();
    // The save slot of the game (1 at the start of a run).
    static int32_t GetSaveSlotNo();
};

}  // namespace EG
